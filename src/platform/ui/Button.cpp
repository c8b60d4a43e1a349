/*
 * Raises onClick after a completed pointer click or a direct Click(), provided the button is
 * active, enabled and interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerUp(Vec2 position, bool isClick) {
  Selectable::OnPointerUp(position, isClick);
  if (isClick) Click();
}

void Button::Click() {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine
