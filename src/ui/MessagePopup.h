#pragma once

#include "core/UIPopup.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

// A popup that tells the player something; its close and OK buttons both close it.
class MessagePopup : public UIPopup {
 public:
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _okButton;

  void Awake() override;
};
