/*
 * Turns the input controller's four events into calls on placeables and places. A press remembers
 * the placeable under the pointer, the first drag event after it starts the drag, and the release
 * ends the drag and forgets both. Clicks search under the pointer again instead of using the
 * remembered press.
 */
#include "core/PointerEventSystem.h"

#include "core/InputController.h"
#include "core/Place.h"
#include "core/Placeable.h"
#include "platform/physics2d/BoxCollider2D.h"

void PointerEventSystem::AwakeSingleton() {
  InputController* input = InputController::instance();
  if (!input) return;
  // The handlers hold a reference they can test, so an event arriving after this object is gone
  // does nothing.
  engine::Ref<PointerEventSystem> self(this);
  _down = input->onMouseDown.Subscribe([self] {
    if (self) self->OnPointerDown();
  });
  _drag = input->onMouseDrag.Subscribe([self](engine::Vec3 delta, bool isOverUi) {
    if (self) self->OnPointerDrag(delta, isOverUi);
  });
  _up = input->onMouseUp.Subscribe([self] {
    if (self) self->OnPointerUp();
  });
  _click = input->onClick.Subscribe([self](bool isOverUi) {
    if (self) self->OnPointerClick(isOverUi);
  });
  _isSubscribed = true;
}

void PointerEventSystem::OnDestroySingleton() {
  InputController* input = InputController::HasInstance() ? InputController::instance() : nullptr;
  if (!_isSubscribed || !input) return;
  input->onMouseDown.Unsubscribe(_down);
  input->onMouseDrag.Unsubscribe(_drag);
  input->onMouseUp.Unsubscribe(_up);
  input->onClick.Unsubscribe(_click);
}

void PointerEventSystem::FindUnderPointer(Placeable*& placeable, Place*& place) const {
  placeable = nullptr;
  place = nullptr;
  const InputController* input = InputController::instance();
  if (!input) return;
  for (const engine::RaycastHit2D& hit : input->GetClickRaycast()) {
    engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!object) continue;
    placeable = object->GetComponent<Placeable>();
    // A placeable wins over a place on the same object, so at most one of the two results is set.
    place = placeable ? nullptr : object->GetComponent<Place>();
    if (placeable || place) return;
  }
}

void PointerEventSystem::OnPointerDown() {
  const InputController* input = InputController::instance();
  _isPressOverUi = input && input->isOverlapUI();
  Placeable* placeable = nullptr;
  Place* place = nullptr;
  if (!_isPressOverUi) FindUnderPointer(placeable, place);
  // Null after a press over the interface or over no placeable, which makes the drag events that
  // follow do nothing.
  _pressed = placeable;
}

void PointerEventSystem::OnPointerDrag(engine::Vec3 /*delta*/, bool /*isOverUi*/) {
  // Later drag events of the same gesture stop here, so OnBeginDrag is called once per drag.
  if (_dragged || !_pressed) return;
  _dragged = _pressed.get();
  _dragged->OnBeginDrag();
}

void PointerEventSystem::OnPointerUp() {
  if (Placeable* dragged = _dragged.get()) dragged->OnEndDrag();
  _dragged = nullptr;
  _pressed = nullptr;
}

void PointerEventSystem::OnPointerClick(bool isOverUi) {
  // Either end of the gesture over the interface cancels the click, so the flag from the press is
  // checked too.
  if (isOverUi || _isPressOverUi) return;
  Placeable* placeable = nullptr;
  Place* place = nullptr;
  FindUnderPointer(placeable, place);
  if (placeable)
    placeable->OnPointerClick();
  else if (place)
    place->OnPointerClick();
}
