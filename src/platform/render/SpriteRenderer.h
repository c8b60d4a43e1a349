#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws a sprite centred on its object, with an optional text label on top. Renderers are drawn
// by sorting layer, then sortingOrder, then depth (farther first), then tree order (RenderQueue).
class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  // Tint multiplied with the sprite's colour; its alpha also fades the label.
  Color color{};
  // Size in the object's local units (scaled by the object's lossy scale).
  Vec2 size{1, 1};
  std::string label;
  Color labelColor{};
  // Height of the label's letters in local units.
  float labelHeight = 0.4f;
  // A picture drawn behind a label that is not empty (a badge for a number), and its size as a
  // share of the sprite's.
  std::shared_ptr<const Picture> labelPlate;
  float labelPlateSize = 0.3f;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  // The sprite's world rectangle (rotation ignored).
  Rect bounds() const;
  // The sprite's colour with the tint applied.
  Color drawColor() const;
  // The label's colour with the tint's alpha applied.
  Color drawLabelColor() const;
};

}  // namespace engine
