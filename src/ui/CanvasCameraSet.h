#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

// Gives the canvas on its object the main camera at creation when the canvas is to be drawn in a
// camera's view and has no camera yet, so that a canvas made without knowing the camera (a
// world's backdrop) is drawn behind the world and not over it.
class CanvasCameraSet : public engine::Component {
 public:
  void Awake() override;

 private:
  engine::Ref<engine::Canvas> _c;
};
