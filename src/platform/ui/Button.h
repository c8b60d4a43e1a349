#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace engine {

// A pressable control. The interface's input calls Click; onClick reaches the listeners while the
// button is interactable and active.
class Button : public Component {
 public:
  Event<> onClick;
  bool interactable = true;

  void Click() {
    if (interactable && isActiveAndEnabled()) onClick.Raise();
  }
};

}  // namespace engine
