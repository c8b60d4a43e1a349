/*
 * Answers two game events by opening a popup, looking the controller up at each event rather than
 * when wiring.
 */
#include "game/wiring/PopupRelay.h"

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/PopupController.h"

void PopupRelay::Wire() {
  static std::vector<engine::Subscription> relays;
  // The static vector both holds the subscriptions and marks the wiring as done.
  if (!relays.empty()) return;
  relays.push_back(GameEvents::onLevelPlaceAdded.Listen([](const std::string&) {
    if (PopupController* popups = PopupController::instance()) popups->ShowLevelUpPopup();
  }));
  relays.push_back(GameEvents::onOfflineEarningsReady.Listen(
      [](const std::string& world, const engine::Decimal& coins) {
        // Without a controller the announcement is dropped, not queued. The popup takes the coins
        // first, the event the world.
        if (PopupController* popups = PopupController::instance())
          popups->ShowOfflineEarningsPopup(coins, world);
      }));
}
