/*
 * Computes the corner points of each sprite shape from its half size. Points rejects empty boxes
 * and picks the shape; straight-sided ones are listed directly, while curved ones are joined from
 * AddArc pieces whose fineness comes from CircleSegments. The outlines are left open: the last
 * point is not a repeat of the first.
 */
#include "platform/backend/sdl/ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Corner radius of a rounded rectangle, as a share of its shorter side.
constexpr float kCornerShare = 0.2f;
// Inner radius of a star's points, as a share of the outer radius.
constexpr float kStarInner = 0.45f;
constexpr int kStarPoints = 5;

// Points of an ellipse arc from angle `from` over `sweep` radians, `steps` pieces, both ends kept.
void AddArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radius, float from, float sweep, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float a = from + sweep * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back({centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)});
  }
}

std::vector<Vec2> Ellipse(Vec2 half) {
  int segments = ShapeOutline::CircleSegments(std::max(half.x, half.y));
  std::vector<Vec2> out;
  // AddArc keeps both ends, so the sweep stops one piece short of a full turn. A radius of 100
  // gives 40 segments: 39 pieces over 39/40 of a turn yield 40 distinct points.
  AddArc(out, {}, half, 0, kTau * static_cast<float>(segments - 1) / segments, segments - 1);
  return out;
}

std::vector<Vec2> RoundedRect(Vec2 half) {
  float r = ShapeOutline::CornerRadius(half);
  int steps = std::max(2, ShapeOutline::CircleSegments(r) / 4);
  Vec2 inner{half.x - r, half.y - r};
  std::vector<Vec2> out;
  // The order matters: corner i gets the arc that starts at i quarter turns, and the straight
  // sides arise between one arc's end and the next one's start. A half size of 50 by 20 has radius
  // 8, so the arc centres lie at 42 and 12 from the middle.
  const Vec2 corners[] = {
      {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
  for (int i = 0; i < 4; ++i) AddArc(out, corners[i], {r, r}, kTau / 4 * i, kTau / 4, steps);
  return out;
}

std::vector<Vec2> Star(Vec2 half) {
  std::vector<Vec2> out;
  for (int i = 0; i < 2 * kStarPoints; ++i) {
    // Starts at the top and turns 36 degrees a point, alternating outer tips with inner notches.
    float a = kTau / 4 + kTau * static_cast<float>(i) / (2 * kStarPoints);
    float k = i % 2 == 0 ? 1 : kStarInner;
    out.push_back({half.x * k * std::cos(a), half.y * k * std::sin(a)});
  }
  return out;
}

}  // namespace

float ShapeOutline::CornerRadius(Vec2 half) {
  return kCornerShare * 2 * std::min(half.x, half.y);
}

int ShapeOutline::CircleSegments(float radius) {
  // Grows with the square root of the radius: 12 pieces up to radius 9, 40 at 100, and 96 from 576
  // on.
  return std::clamp(static_cast<int>(4 * std::sqrt(std::max(radius, 0.f))), 12, 96);
}

std::vector<Vec2> ShapeOutline::Points(SpriteShape shape, Vec2 half) {
  if (half.x <= 0 || half.y <= 0) return {};
  switch (shape) {
    case SpriteShape::None:
      return {};
    case SpriteShape::Rect:
      return {{half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
    case SpriteShape::RoundedRect:
      return RoundedRect(half);
    case SpriteShape::Circle:
      return Ellipse(half);
    case SpriteShape::Diamond:
      return {{half.x, 0}, {0, half.y}, {-half.x, 0}, {0, -half.y}};
    case SpriteShape::Hexagon:
      return {{half.x, 0},  {half.x / 2, half.y},   {-half.x / 2, half.y},
              {-half.x, 0}, {-half.x / 2, -half.y}, {half.x / 2, -half.y}};
    case SpriteShape::Star:
      return Star(half);
  }
  return {};
}

}  // namespace engine
