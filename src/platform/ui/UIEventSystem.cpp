/*
 * Reads one pointer per frame, finds what lies under it and passes hover, press, drag, release and
 * wheel events to handlers. Update drives the steps in a fixed order, and the handlers chosen at
 * press time are remembered until release, so a drag goes on after the pointer leaves its handler.
 * Disabling the component ends whatever is in progress.
 */
#include "platform/ui/UIEventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicQueue.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

std::vector<Graphic*> UIEventSystem::Raycast(Vec2 screen) {
  const std::vector<GraphicEntry>& targets = GraphicQueue::FrameRaycastTargets();
  std::vector<Graphic*> hits;
  // The targets are stored back to front, so walking them in reverse puts the topmost hit first.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    if (it->clipped && !it->clip.Contains(screen)) continue;
    if (it->rect.Contains(screen)) hits.push_back(it->graphic);
  }
  return hits;
}

bool UIEventSystem::IsPointerOverUI(Vec2 screen) {
  return !Raycast(screen).empty();
}

UIEventSystem::Pointer UIEventSystem::ReadPointer() {
  if (Input::touchCount() > 0) {
    Touch touch = Input::GetTouch(0);
    // In its last frame the finger counts as up and no longer held, so Update calls Release and
    // not Hold.
    bool over = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    return {touch.position, touch.phase == TouchPhase::Began, !over, over};
  }
  return {Input::mousePosition().xy(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
          Input::GetMouseButtonUp(0)};
}

Component* UIEventSystem::FindHandler(const Graphic* top, bool (PointerHandler::*takes)() const) {
  for (const GameObject* o = top ? top->gameObject() : nullptr; o; o = o->parent())
    for (const auto& component : o->components()) {
      // PointerHandler is not derived from Component, so the cast goes sideways through the
      // object's real type and gives null for components that handle no pointer.
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      // A disabled handler is skipped and the search goes on upwards, so a parent can take the
      // event instead.
      if (handler && component->isActiveAndEnabled() && (handler->*takes)()) return component.get();
    }
  return nullptr;
}

PointerHandler* UIEventSystem::AsHandler(const Ref<Component>& component) {
  return dynamic_cast<PointerHandler*>(component.get());
}

void UIEventSystem::Update() {
  Pointer pointer = ReadPointer();
  Vec2 wheel = Input::mouseScrollDelta();
  // A pointer that rests without pressing, releasing or scrolling changes nothing.
  if (!pointer.down && !pointer.up && wheel.x == 0 && wheel.y == 0 &&
      pointer.position == _lastPosition && _hasLastPosition)
    return;
  _hasLastPosition = true;
  std::vector<Graphic*> hits = Raycast(pointer.position);
  const Graphic* top = hits.empty() ? nullptr : hits.front();
  UpdateHover(top);
  if (pointer.down) Press(top, pointer.position);
  // Skipped in the frame of the press, when _lastPosition still holds the point from before it.
  if (pointer.held && !pointer.down) Hold(pointer.position);
  if (pointer.up) Release(top, pointer.position);
  if (wheel.x != 0 || wheel.y != 0)
    if (auto* handler = AsHandler(FindHandler(top, &PointerHandler::takesScroll)))
      handler->OnScroll(wheel);
  // Updated last because Hold measures the drag step against the previous position.
  _lastPosition = pointer.position;
}

void UIEventSystem::UpdateHover(const Graphic* top) {
  Ref<Component> hovered = FindHandler(top, &PointerHandler::takesPress);
  if (hovered == _hovered) return;
  if (auto* old = AsHandler(_hovered)) old->OnPointerExit();
  _hovered = hovered;
  if (auto* now = AsHandler(_hovered)) now->OnPointerEnter();
}

void UIEventSystem::Press(const Graphic* top, Vec2 position) {
  _pressed = FindHandler(top, &PointerHandler::takesPress);
  // May be another component than _pressed, such as a scroll view around a button.
  _dragged = FindHandler(top, &PointerHandler::takesDrag);
  _pressPosition = position;
  _dragging = false;
  if (auto* handler = AsHandler(_pressed)) handler->OnPointerDown(position);
}

void UIEventSystem::Hold(Vec2 position) {
  PointerHandler* dragged = AsHandler(_dragged);
  if (!dragged) return;
  // With the threshold at 10, a move from (100, 100) to (106, 108) is exactly 10 pixels and starts
  // the drag.
  if (!_dragging && Vec2::Distance(position, _pressPosition) >= dragThreshold) {
    _dragging = true;
    dragged->OnBeginDrag(position);
    // When one component takes both press and drag it keeps its press, and can still receive a
    // click on release.
    if (_pressed.get() != _dragged.get()) {
      if (auto* pressed = AsHandler(_pressed)) pressed->OnPointerUp(position, false);
      // Forgotten so that Release does not send a second OnPointerUp.
      _pressed = nullptr;
    }
  }
  // The first step covers only the movement since the last position, not the whole way from the
  // press point.
  if (_dragging && !(position == _lastPosition))
    dragged->OnDrag(position, position - _lastPosition);
}

void UIEventSystem::Release(const Graphic* top, Vec2 position) {
  if (auto* pressed = AsHandler(_pressed)) {
    // The handlers are compared, not the graphics, so releasing over another graphic of the same
    // control still clicks.
    bool isClick = FindHandler(top, &PointerHandler::takesPress) == _pressed.get();
    pressed->OnPointerUp(position, isClick);
  }
  _pressed = nullptr;
  EndDrag(position);
}

void UIEventSystem::EndDrag(Vec2 position) {
  // OnEndDrag is sent only if OnBeginDrag was; a press that stayed below the threshold is just
  // forgotten.
  if (_dragging)
    if (auto* dragged = AsHandler(_dragged)) dragged->OnEndDrag(position);
  _dragged = nullptr;
  _dragging = false;
}

void UIEventSystem::OnDisable() {
  // Sent with isClick false, so a press cut short does not act as a click.
  if (auto* pressed = AsHandler(_pressed)) pressed->OnPointerUp(_lastPosition, false);
  _pressed = nullptr;
  EndDrag(_lastPosition);
  if (auto* hovered = AsHandler(_hovered)) hovered->OnPointerExit();
  _hovered = nullptr;
}

}  // namespace engine
