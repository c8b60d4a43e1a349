#include "core/PopupController.h"

#include "platform/engine/Log.h"

void PopupController::ShowLevelUpPopup() {
  engine::Log::Info("PopupController: level-up popup not shown (no popups yet)");
}

void PopupController::ShowOfflineEarningsPopup(const engine::Decimal& /*offlineCoins*/,
                                               const std::string& /*world*/) {
  engine::Log::Info("PopupController: offline earnings popup not shown (no popups yet)");
}

void PopupController::ShowMysteryBoxPopup(BoxView* /*boxToOpen*/,
                                          std::function<void(int)> /*callbackOpenBox*/) {
  engine::Log::Info("PopupController: mystery box popup not shown (no popups yet)");
}
