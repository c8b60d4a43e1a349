/*
 * Evaluates a fill at one point and derives colours from others. Gradients and Tint go through
 * Mix, whose clamp is what holds the end colours beyond a gradient's ends.
 */
#include "platform/paint/Paint.h"

#include <algorithm>

namespace engine {

Color Paint::At(Vec2 point) const {
  switch (kind) {
    case Kind::Solid:
      return from;
    case Kind::Linear: {
      const Vec2 axis = end - start;
      const float length2 = axis.x * axis.x + axis.y * axis.y;
      if (length2 <= 0) return from;
      const Vec2 d = point - start;
      // The point's projection on the axis as a share of its length: with an axis of (2, 0) and
      // d.x = 1, t is 2 / 4 = 0.5.
      return Mix(from, to, (d.x * axis.x + d.y * axis.y) / length2);
    }
    case Kind::Radial:
      return Mix(from, to,
                 radius > inner ? (Vec2::Distance(point, start) - inner) / (radius - inner) : 1);
  }
  return from;
}

Color Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color Shade(Color c, float k) {
  return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f),
          std::clamp(c.b * k, 0.f, 1.f), c.a};
}

Color Tint(Color c, float t) {
  return Mix(c, {1, 1, 1, c.a}, t);
}

Color WithAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

}  // namespace engine
