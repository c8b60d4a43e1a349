#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/SpriteShape.h"

namespace engine {

// The outline of a procedural sprite shape that fills a box centred on the origin, y up. Every
// outline is star-shaped around the centre, so a fan of triangles from the centre fills it.
class ShapeOutline {
 public:
  // Points in counter-clockwise order; half is the box's half size in pixels, which also sets how
  // finely curves are cut. Empty for None or an empty box.
  static std::vector<Vec2> Points(SpriteShape shape, Vec2 half);
  // How many straight pieces make a full circle of this radius in pixels.
  static int CircleSegments(float radius);
  // The corner radius of a rounded rectangle of this half size.
  static float CornerRadius(Vec2 half);
};

}  // namespace engine
