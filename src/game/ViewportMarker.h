#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// Keeps its object on a fixed point of the screen (viewport coordinates, 0..1 from the bottom
// left), whatever the main camera's position and size: the markers of the area the field is
// framed in move with the camera.
class ViewportMarker : public engine::Component {
 public:
  engine::Vec2 viewport{0.5f, 0.5f};

  void OnEnable() override { Place(); }
  void Update() override { Place(); }
  void Place();
};
