#pragma once

#include "platform/engine/Component.h"

// Frames the field again when the screen changes size, so that a resized window keeps the field
// inside its marked area (between the HUD's bars). Sits on the camera with the CameraController.
class ReframeOnResize : public engine::Component {
 public:
  void Update() override;

 private:
  int _width = 0;
  int _height = 0;
};
