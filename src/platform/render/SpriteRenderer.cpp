/*
 * Derives what a backend needs to draw a renderer from its size, colours and transform; nothing is
 * stored, so the results follow every change.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
  Vec3 position = transform().position();
  Vec3 scale = transform().lossyScale();
  // A negative scale mirrors the object but must not give a negative extent: size 2 at scale -1.5
  // is 3 wide.
  float width = std::fabs(size.x * scale.x), height = std::fabs(size.y * scale.y);
  return {position.x - width / 2, position.y - height / 2, width, height};
}

Color SpriteRenderer::drawColor() const {
  const Color& c = sprite.color;
  return {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
}

Color SpriteRenderer::drawLabelColor() const {
  return {labelColor.r, labelColor.g, labelColor.b, labelColor.a * color.a};
}

}  // namespace engine
