#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// An orthographic camera looking down +z from its object's position; rotation is ignored. It
// shows orthographicSize world units above and below its centre and as much to the sides as the
// screen's aspect gives. Screen points are in pixels with the origin at the bottom-left corner
// (the convention of Input); viewport points run from (0, 0) there to (1, 1) at the top-right.
// The z of a screen or viewport point is the distance in front of the camera.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Half the view's height in world units.
  float orthographicSize = 5;
  // What the backend clears the screen to.
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  // The first active, enabled camera of the current engine tagged "MainCamera", or null.
  static Camera* main();

  // Width over height of the screen.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
