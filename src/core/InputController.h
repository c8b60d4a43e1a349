#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/physics2d/RaycastHit2D.h"

// The pointer service: where the pointer (first touch, or the mouse) is in the world, which 2D
// colliders lie under it, whether it is over the on-screen interface, and the gesture events
// made of raw touches and mouse buttons. Touches and the mouse are read separately: the input
// layer never turns touches into mouse events.
class InputController : public SingletonMono<InputController> {
 public:
  // The interface's graphic ray cast: true when an interface element lies under the screen point.
  using UiRaycaster = std::function<bool(engine::Vec2 screen)>;

  // Mouse position (pixels) at the end of the last frame.
  engine::Vec3 mousePosition{};
  // The primary mouse button is down.
  bool isMousePressed0 = false;
  // Reference point of the last two-finger frame.
  engine::Vec2 touchCenterPrev{};
  // Its change in the last two-finger frame.
  engine::Vec3 touchCenterDelta{};
  // Scaled finger distance of the last two-finger frame.
  float distanceTouchesPrev = 0;
  // The same distance, kept for listeners of the zoom.
  float zoomPreviousDistance = 0;
  // The pointer moved since it went down, so the release is no click.
  bool isMouseMoved = false;

  // A press released without movement, with whether it was over the interface.
  engine::Event<bool> onClick;
  engine::Event<> onMouseDown;
  engine::Event<> onMouseUp;
  // One-pointer movement while pressed, with whether the pointer is over the interface.
  engine::Event<engine::Vec3, bool> onMouseDrag;
  // Two-finger pan, or mouse movement with the secondary button.
  engine::Event<engine::Vec3> onTwoButtonDrag;
  // Pinch or scroll wheel.
  engine::Event<float> onZoom;

  engine::Vec2 touchOffset() const { return _touchOffset; }

  // Installs the interface's ray cast (null removes it); without one, nothing is over the UI.
  static void SetRaycaster(UiRaycaster raycaster) { _raycaster = std::move(raycaster); }

  // The pointer's world position through the main camera; zero without a main camera.
  engine::Vec2 position() const;
  // Every 2D collider under the pointer; none without a main camera.
  std::vector<engine::RaycastHit2D> GetClickRaycast() const;
  // The pointer, or the first finger, is over an interface element.
  bool isOverlapUI() const;
  // Mouse movement since the last frame, scaled by the screen's dots per inch / 100.
  engine::Vec3 mouseDelta() const;
  // A step of `x` world units from A towards B.
  static engine::Vec2 LerpByDistance(engine::Vec2 a, engine::Vec2 b, float x = 0.5f);

  // Some collider under the screen point belongs to an object with that tag.
  bool CheckPointOnTag(std::string_view tag, engine::Vec3 screenPos) const;
  bool CheckMouseOnTag(std::string_view tag) const;
  bool CheckWorldPosOnTag(std::string_view tag, engine::Vec3 worldPos) const;
  // The interface's ray cast hits something at the screen point of `worldPos`.
  bool CheckUI(engine::Vec3 worldPos) const;

  void Update() override;

 private:
  static engine::Vec3 PointerScreenPosition();
  static std::vector<engine::RaycastHit2D> RaycastScreen(engine::Vec3 screen);
  static bool IsOverUi(engine::Vec2 screen);

  void HandleOneTouch();
  void HandleTwoTouches();
  void HandleMouse();
  void HandleMouseMove();

  static inline UiRaycaster _raycaster;
  engine::Vec2 _touchOffset{0, 1};
  bool _isTouchOverUi = false;
};
