#pragma once

#include <functional>

#include "core/UIPopup.h"

class BoxView;

// The popup a gift or mystery crate opens through: it shows the grade inside, may let the player
// raise it, and opens the crate with the grade chosen when it closes.
class CrateSpinPopup : public UIPopup {
 public:
  PopupKind kind() const override { return PopupKind::MysteryBox; }
  // Takes the crate; `onOpen` turns it into an item of the grade chosen.
  virtual void ShowBox(BoxView* box, std::function<void(int)> onOpen) = 0;
};
