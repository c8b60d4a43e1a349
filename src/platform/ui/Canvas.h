#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A screen-space surface for UI elements: it covers the whole screen, and everything below it in
// the tree is laid out, drawn and hit-tested as part of it. Canvases are drawn by sortingOrder
// (higher on top), equal orders in tree order. A canvas below another canvas is a canvas of its
// own: its elements follow its sortingOrder, not its parent's. A CanvasScaler on the same object
// sets the canvas scale; without one a unit is a pixel.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // The screen in pixels, origin at the bottom-left corner.
  static Rect pixelRect();
  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The canvas's size in its own units.
  Vec2 size() const;

  // The current engine's active, enabled canvases, in no particular order; kept as they are
  // enabled and disabled so that finding them does not walk the scene.
  static std::vector<Canvas*> Enabled();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
