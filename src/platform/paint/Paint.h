#pragma once

#include "platform/engine/Math.h"

namespace engine {

// What a painted shape is filled with, in the canvas's unit square: one colour, a linear
// gradient from `start` to `end`, or a radial one from `start` outwards over `radius`.
// A radial gradient may start at `inner` from its centre. Colours are straight alpha; past either
// end a gradient keeps its end colour.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color from{};
  Color to{};
  Vec2 start{};
  Vec2 end{};
  float radius = 1;
  float inner = 0;

  static Paint Solid(Color color) { return {Kind::Solid, color, color}; }
  static Paint Linear(Vec2 start, Color from, Vec2 end, Color to) {
    return {Kind::Linear, from, to, start, end};
  }
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer, float from = 0) {
    return {Kind::Radial, inner, outer, centre, {}, radius, from};
  }

  Color At(Vec2 point) const;
};

// The colours mixed channel by channel, alpha included; t is clamped to 0..1.
Color Mix(Color a, Color b, float t);
// The colour with its red, green and blue scaled by k (darker below 1, lighter above), clamped.
Color Shade(Color c, float k);
// The colour moved towards white by t.
Color Tint(Color c, float t);
Color WithAlpha(Color c, float alpha);

}  // namespace engine
