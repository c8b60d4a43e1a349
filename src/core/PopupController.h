#pragma once

#include <functional>
#include <string>

#include "kit/SingletonBase.h"
#include "platform/engine/Decimal.h"

class BoxView;

// The registry that opens the game's popups. Until the popups exist it opens nothing and says so
// in the log.
class PopupController : public SingletonMono<PopupController> {
 public:
  void ShowLevelUpPopup();
  // Offers the coins earned while the world was away.
  void ShowOfflineEarningsPopup(const engine::Decimal& offlineCoins, const std::string& world);
  // Lets the player spin for the crate's grade; calls callbackOpenBox with the grade chosen.
  void ShowMysteryBoxPopup(BoxView* boxToOpen, std::function<void(int)> callbackOpenBox);
};
