#pragma once

#include "ui/MessagePopup.h"

// Tells the player that the field has no free place for what they asked for.
class NotEnoughPopup : public MessagePopup {
 public:
  PopupKind kind() const override { return PopupKind::NotEnough; }
};
