#pragma once

#include "ui/MessagePopup.h"

// Tells the player that the free gift has dropped a gift crate on the field.
class FreeGiftPopup : public MessagePopup {
 public:
  PopupKind kind() const override { return PopupKind::FreeGift; }
};
