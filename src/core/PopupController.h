#pragma once

#include <functional>

#include "kit/SingletonBase.h"

class BoxView;

// The registry that opens the game's popups. Until the popups exist it opens nothing and says so
// in the log.
class PopupController : public SingletonMono<PopupController> {
 public:
  void ShowLevelUpPopup();
  // Lets the player spin for the crate's grade; calls callbackOpenBox with the grade chosen.
  void ShowMysteryBoxPopup(BoxView* boxToOpen, std::function<void(int)> callbackOpenBox);
};
