#pragma once

#include "ui/MessagePopup.h"

// Announces a new level, which has added a place to the field.
class LevelUpPopup : public MessagePopup {
 public:
  LevelUpPopup() { _clipOpen = {"level_up", 0.9f}; }
  PopupKind kind() const override { return PopupKind::LevelUp; }
};
