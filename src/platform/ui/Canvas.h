#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class CanvasScaler;

// A screen-space surface for UI elements: it covers the whole screen, and everything below it in
// the tree is laid out, drawn and hit-tested as part of it. Canvases are drawn by sortingOrder
// (higher on top), equal orders in tree order. A canvas below another canvas is a canvas of its
// own: its elements follow its sortingOrder, not its parent's. A CanvasScaler on the same object
// sets the canvas scale; without one a unit is a pixel.
//
// An overlay canvas (ScreenSpaceOverlay) is drawn over the scene. A ScreenSpaceCamera canvas with
// a worldCamera is drawn in that camera's view, behind the sprites it shows (a backdrop), and
// lies below every overlay for the pointer too; without a camera it is drawn as an overlay.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;

  // The camera whose view this canvas is drawn in; null for an overlay.
  Camera* drawingCamera() const;

  // The screen in pixels, origin at the bottom-left corner.
  static Rect pixelRect();
  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The canvas's size in its own units.
  Vec2 size() const;

  // The current engine's active, enabled canvases, in no particular order; kept as they are
  // enabled and disabled so that finding them does not walk the scene.
  static std::vector<Canvas*> Enabled();

  bool shapesInterface() const override { return true; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The scaler on the canvas's object, looked up again once the interface's structure changed:
  // every rectangle laid out on the canvas asks for the scale.
  const CanvasScaler* scaler() const;

  mutable const CanvasScaler* _scaler = nullptr;
  mutable std::optional<uint64_t> _scalerFor;
};

}  // namespace engine
