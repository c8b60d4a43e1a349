/*
 * Turns curves, basic figures and lines into point lists for a non-zero fill. PathBuilder flattens
 * curves as they are added, each piece starting at the last point stored. The functions in shapes
 * return new contours or paths. Turning direction matters throughout: CounterClockwise and
 * Clockwise read it from the sign of SignedArea2, Ring uses opposite turns for its hole, and
 * Stroke keeps its pieces turning one way so that their overlaps stay filled.
 */
#include "platform/paint/PaintPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCurveSteps = 14;
// Segments of a round join; small, since joins are as wide as the line.
constexpr int kJoinSegments = 12;
// A join gets its disc only where the line turns by more than this (radians); gentler turns are
// covered by the pieces, which reach a little past their ends.
constexpr float kJoinTurn = 0.2f;
constexpr float kPieceOverlap = 0.25f;

// Whether the line turns sharply at point i.
bool SharpTurn(const Contour& points, size_t i, bool closed) {
  const size_t n = points.size();
  // The two ends of an open line get no disc, so it finishes flat, a little past its end points.
  if (!closed && (i == 0 || i + 1 == n)) return false;
  const Vec2 in = (points[i] - points[(i + n - 1) % n]).Normalized();
  const Vec2 out = (points[(i + 1) % n] - points[i]).Normalized();
  // Rounding can take the dot product just outside -1..1, where acos gives NaN. A right-angled
  // bend gives acos(0) = 1.57, well over kJoinTurn.
  return std::acos(std::clamp(in.x * out.x + in.y * out.y, -1.f, 1.f)) > kJoinTurn;
}

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

PathBuilder::PathBuilder(Vec2 start) : _points{start} {}

PathBuilder& PathBuilder::LineTo(Vec2 point) {
  _points.push_back(point);
  return *this;
}

PathBuilder& PathBuilder::QuadTo(Vec2 control, Vec2 point) {
  // A copy, not a reference, since push_back may move the points. Steps start at 1 because this
  // point is already stored, and the last has t = 1, landing on `point`.
  const Vec2 from = _points.back();
  for (int i = 1; i <= kCurveSteps; ++i) {
    const float t = static_cast<float>(i) / kCurveSteps, u = 1 - t;
    _points.push_back(from * (u * u) + control * (2 * u * t) + point * (t * t));
  }
  return *this;
}

PathBuilder& PathBuilder::CubicTo(Vec2 control1, Vec2 control2, Vec2 point) {
  const Vec2 from = _points.back();
  for (int i = 1; i <= kCurveSteps; ++i) {
    const float t = static_cast<float>(i) / kCurveSteps, u = 1 - t;
    _points.push_back(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                      point * (t * t * t));
  }
  return *this;
}

namespace shapes {

float SignedArea2(const Contour& contour) {
  float sum = 0;
  // A square from (-1, -1) to (1, 1) gives 2 per side, 8 in all, twice its area of 4.
  for (size_t i = 0, n = contour.size(); i < n; ++i) sum += Cross(contour[i], contour[(i + 1) % n]);
  return sum;
}

Contour CounterClockwise(Contour contour) {
  if (SignedArea2(contour) < 0) std::reverse(contour.begin(), contour.end());
  return contour;
}

Contour Clockwise(Contour contour) {
  if (SignedArea2(contour) > 0) std::reverse(contour.begin(), contour.end());
  return contour;
}

Contour Ellipse(Vec2 centre, Vec2 radii, int segments) {
  Contour out;
  out.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
  }
  return out;
}

Contour Circle(Vec2 centre, float radius, int segments) {
  return Ellipse(centre, {radius, radius}, segments);
}

Contour Polygon(Vec2 centre, Vec2 radii, int corners, float degrees) {
  Contour out;
  for (int i = 0; i < corners; ++i) {
    const float a = degrees * kDeg2Rad + kTau * static_cast<float>(i) / static_cast<float>(corners);
    out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
  }
  return out;
}

Contour Star(Vec2 centre, float outer, float inner, int points, float degrees) {
  Contour out;
  for (int i = 0; i < 2 * points; ++i) {
    const float a =
        degrees * kDeg2Rad + kTau * static_cast<float>(i) / static_cast<float>(2 * points);
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return out;
}

Contour RoundCorners(const Contour& contour, float radius, int steps) {
  Contour out;
  const size_t n = contour.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 prev = contour[(i + n - 1) % n], here = contour[i], next = contour[(i + 1) % n];
    // Two cuts of at most a third each leave the middle of a side straight: radius 0.2 on sides of
    // 0.3 cuts only 0.1.
    const float cut =
        std::min({radius, Vec2::Distance(prev, here) / 3, Vec2::Distance(here, next) / 3});
    const Vec2 a = here + (prev - here).Normalized() * cut;
    const Vec2 b = here + (next - here).Normalized() * cut;
    // A quadratic curve through the corner point's pull.
    for (int s = 0; s <= steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps), u = 1 - t;
      out.push_back(a * (u * u) + here * (2 * u * t) + b * (t * t));
    }
  }
  return out;
}

// Goes out on the left of the line and back on the right, so with a positive width it turns
// clockwise; pass it through CounterClockwise before joining it with outlines that turn the other
// way.
Contour Lens(Vec2 from, Vec2 to, float width) {
  const Vec2 along = to - from;
  const Vec2 side = Vec2{-along.y, along.x}.Normalized() * width;
  const Vec2 mid = (from + to) * 0.5f;
  // Control points twice the bulge out, so the curve's middle reaches `width`.
  return PathBuilder(from).QuadTo(mid + side * 2, to).QuadTo(mid - side * 2, from).Build();
}

// A scale that is negative on just one axis mirrors the contour and so reverses its turning
// direction.
Contour Transformed(const Contour& contour, Vec2 scale, float degrees, Vec2 offset) {
  const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  Contour out;
  out.reserve(contour.size());
  for (Vec2 p : contour) {
    const Vec2 q{p.x * scale.x, p.y * scale.y};
    out.push_back({q.x * c - q.y * s + offset.x, q.x * s + q.y * c + offset.y});
  }
  return out;
}

PaintPath Ring(Vec2 centre, float outer, float inner, int segments) {
  return {CounterClockwise(Circle(centre, outer, segments)),
          Clockwise(Circle(centre, inner, segments))};
}

PaintPath Stroke(const Contour& points, float width, bool closed) {
  PaintPath out;
  const size_t n = points.size();
  // Without this, n - 1 would wrap round for an open line with no points.
  if (n == 0) return out;
  const float half = width / 2;
  const size_t edges = closed ? n : n - 1;
  for (size_t i = 0; i < edges; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    const Vec2 d = (b - a).Normalized();
    if (d == Vec2{}) continue;
    const Vec2 side{-d.y * half, d.x * half};
    // The overlap closes the seams between pieces: width 0.1 on a long edge reaches 0.05 * 0.25 =
    // 0.0125 past both ends.
    const Vec2 reach = d * (std::min(half, Vec2::Distance(a, b)) * kPieceOverlap);
    const Vec2 from = a - reach, to = b + reach;
    // With mixed turns, overlapping pieces would cancel to winding 0 and leave holes.
    out.push_back(CounterClockwise({from - side, to - side, to + side, from + side}));
  }
  for (size_t i = 0; i < n; ++i)
    if (SharpTurn(points, i, closed)) out.push_back(Circle(points[i], half, kJoinSegments));
  return out;
}

}  // namespace shapes
}  // namespace engine
