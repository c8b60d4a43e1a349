#pragma once

#include "platform/engine/Component.h"

// Marks the HUD's crate button. Its own tap hook does nothing: the button's click goes to the
// world's UIController::ClickBox.
class ClickBoxPanel : public engine::Component {
 public:
  void ClickBox() {}
};
