/*
 * Keeps the hover and press flags that pointer events set, and derives a tint from them on
 * request. Because stateTint asks IsInteractable anew each time, a change in this control or a
 * canvas group above it shows without any notice.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::StateOf(*gameObject()).interactable;
}

Color Selectable::stateTint() const {
  if (transition == Transition::None) return {};
  // Tested before the flags, so a control disabled while held looks disabled rather than pressed.
  if (!IsInteractable()) return {0.78f, 0.78f, 0.78f, 0.5f};
  if (_pressed) return {0.78f, 0.78f, 0.78f, 1};
  if (_hovered) return {0.96f, 0.96f, 0.96f, 1};
  return {};
}

void Selectable::OnPointerEnter() {
  _hovered = true;
}

void Selectable::OnPointerExit() {
  _hovered = false;
}

void Selectable::OnPointerDown(Vec2 /*position*/) {
  // A control that is not interactable still gets the event; enabling it during the same hold does
  // not make it pressed.
  _pressed = IsInteractable();
}

void Selectable::OnPointerUp(Vec2 /*position*/, bool /*isClick*/) {
  _pressed = false;
}

void Selectable::OnDisable() {
  // Cleared so that the control does not look held or hovered when it is enabled again.
  _pressed = false;
  _hovered = false;
}

}  // namespace engine
