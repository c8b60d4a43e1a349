#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A pressable control: onClick is raised when the pointer is pressed and released on it while it
// is interactable and active.
class Button : public Selectable {
 public:
  Event<> onClick;

  // Activates the button as a tap does: raises onClick while it is interactable and active.
  void Click();

  void OnPointerUp(Vec2 position, bool isClick) override;
};

}  // namespace engine
