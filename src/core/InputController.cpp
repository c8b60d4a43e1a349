/*
 * Turns raw touches and mouse buttons into click, drag, pan and zoom events, one pass per frame.
 * Update picks a handler by the number of fingers, so mouse buttons and scroll are read only in
 * frames without a touch. The one-finger and mouse handlers share isMouseMoved, which turns a
 * press into a drag and withholds the click at release. The two-finger and mouse handlers store
 * this frame's values last, because their differences are taken against the previous ones. The tag
 * and interface queries reduce their input to a screen point and pass it to RaycastScreen or
 * IsOverUi.
 */
#include "core/InputController.h"

#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

Vec3 InputController::PointerScreenPosition() {
  if (Input::touchCount() > 0) return Input::GetTouch(0).position;
  return Input::mousePosition();
}

std::vector<engine::RaycastHit2D> InputController::RaycastScreen(Vec3 screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  // An orthographic camera looks along z, so the ray reduced to x and y is a point query.
  return engine::Physics2D::RaycastAll(camera->ScreenToWorldPoint(screen).xy(), Vec2{});
}

bool InputController::IsOverUi(Vec2 screen) {
  return _raycaster && _raycaster(screen);
}

Vec2 InputController::position() const {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(PointerScreenPosition()).xy() : Vec2{};
}

std::vector<engine::RaycastHit2D> InputController::GetClickRaycast() const {
  return RaycastScreen(PointerScreenPosition());
}

bool InputController::isOverlapUI() const {
  return IsOverUi(PointerScreenPosition().xy());
}

// Compares against the position HandleMouse stored at its end, so the result is meaningful to
// listeners called during that handler; afterwards it is zero until the mouse moves again. At 200
// dots per inch a move of 10 pixels gives 20.
Vec3 InputController::mouseDelta() const {
  return (Input::mousePosition() - mousePosition) * (Input::dpi() * 0.01f);
}

// Here x is a distance, not a fraction: from (0,0) towards (10,0) the default 0.5 gives (0.5,0).
// The step is not limited, so it passes B when the points are closer than x.
Vec2 InputController::LerpByDistance(Vec2 a, Vec2 b, float x) {
  return a + (b - a).Normalized() * x;
}

bool InputController::CheckPointOnTag(std::string_view tag, Vec3 screenPos) const {
  for (const engine::RaycastHit2D& hit : RaycastScreen(screenPos))
    if (hit.collider && hit.collider->gameObject()->tag == tag) return true;
  return false;
}

bool InputController::CheckMouseOnTag(std::string_view tag) const {
  return CheckPointOnTag(tag, Input::mousePosition());
}

bool InputController::CheckWorldPosOnTag(std::string_view tag, Vec3 worldPos) const {
  engine::Camera* camera = engine::Camera::main();
  return camera && CheckPointOnTag(tag, camera->WorldToScreenPoint(worldPos));
}

bool InputController::CheckUI(Vec3 worldPos) const {
  engine::Camera* camera = engine::Camera::main();
  return camera && IsOverUi(camera->WorldToScreenPoint(worldPos).xy());
}

void InputController::Update() {
  int touches = Input::touchCount();
  if (touches == 1)
    HandleOneTouch();
  else if (touches >= 2)
    HandleTwoTouches();
  else
    HandleMouse();
}

void InputController::HandleOneTouch() {
  engine::Touch touch = Input::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      // The answer is taken once at the press and reused for the drags and the click, so a finger
      // that slides off the interface still reports where it began.
      _isTouchOverUi = isOverlapUI();
      onMouseDown.Raise();
      break;
    case TouchPhase::Moved:
      isMouseMoved = true;
      onMouseDrag.Raise(touch.deltaPosition, _isTouchOverUi);
      break;
    case TouchPhase::Ended:
      if (!isMouseMoved) onClick.Raise(_isTouchOverUi);
      onMouseUp.Raise();
      isMouseMoved = false;
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
      break;
  }
}

void InputController::HandleTwoTouches() {
  engine::Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
  float dpi = Input::dpi();
  float distance = Vec2::Distance(first.position, second.position) * dpi * 0.001f;
  Vec2 reference = LerpByDistance(first.position, second.position);
  bool anyBegan = first.phase == TouchPhase::Began || second.phase == TouchPhase::Began;
  bool anyMoved = first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved;
  // A finger that has just landed makes the stored values belong to another gesture, so such a
  // frame only records new ones below.
  if (!anyBegan && anyMoved) {
    // Previous minus current: fingers moving right give a negative x, the opposite sign to
    // mouseDelta.
    touchCenterDelta = touchCenterPrev - reference;
    float d = (distance - distanceTouchesPrev) * 0.1f;
    // Separates a pinch from a pan. At 200 dots per inch, fingers parting by 2 pixels give d =
    // 0.04 and 0.04 * 200 = 8, a zoom; 1 pixel gives 4, a pan.
    if (std::abs(d) * dpi > 5)
      onZoom.Raise(d);
    else
      onTwoButtonDrag.Raise(touchCenterDelta);
  }
  touchCenterPrev = reference;
  distanceTouchesPrev = zoomPreviousDistance = distance;
}

void InputController::HandleMouse() {
  if (Input::GetMouseButtonDown(0)) {
    isMousePressed0 = true;
    onMouseDown.Raise();
  }
  if (Input::GetMouseButtonUp(0)) {
    // Unlike a touch, the mouse is tested against the interface at release. The click comes before
    // the flag is cleared, and onMouseUp after it.
    if (!isMouseMoved) onClick.Raise(isOverlapUI());
    isMousePressed0 = false;
    isMouseMoved = false;
    onMouseUp.Raise();
  }
  if (Input::mousePosition() != mousePosition) HandleMouseMove();
  float scroll = Input::mouseScrollDelta().y;
  if (scroll != 0) onZoom.Raise(scroll);
  // Must stay last: the movement test and mouseDelta above need the previous frame's position.
  mousePosition = Input::mousePosition();
}

void InputController::HandleMouseMove() {
  bool primary = Input::GetMouseButton(0), secondary = Input::GetMouseButton(1);
  // Within one frame the order of events is lost: movement in the frame of the press counts as
  // coming before it, as a finger's does, so moving onto a target and pressing stays a click.
  if (Input::GetMouseButtonDown(0)) return;
  if (primary) {
    // Set even when nobody listens to the drag, so the release still raises no click.
    isMouseMoved = true;
    if (secondary)
      onTwoButtonDrag.Raise(mouseDelta());
    else if (!onMouseDrag.empty())
      onMouseDrag.Raise(mouseDelta(), isOverlapUI());
  } else if (secondary && !onTwoButtonDrag.empty() && !isOverlapUI()) {
    onTwoButtonDrag.Raise(mouseDelta());
  }
}
