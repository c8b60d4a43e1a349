/*
 * Subscribes to merges, level-ups and tutorial steps and hands each to its sender. The
 * subscriptions sit in a static vector, which keeps them alive and, once filled, turns later calls
 * away.
 */
#include "game/wiring/ServicesRelay.h"

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "features/tutorial/TutorialController.h"
#include "services/NetworkStatsSender.h"
#include "services/StatisticsSender.h"

void ServicesRelay::Wire() {
  static std::vector<engine::Subscription> relays;
  if (!relays.empty()) return;
  relays.push_back(GameEvents::onItemsMerged.Listen([](const std::string&, int) {
    if (NetworkStatsSender* sender = NetworkStatsSender::instance())
      sender->SubmitScoreCooldown(1, true);
  }));
  relays.push_back(GameEvents::onLevelUp.Listen([](const std::string& world, int level) {
    // The level is sent one higher than announced: level 4 goes out as "5", under a name that ends
    // in the world's.
    StatisticsSender::SubmitCustom("level_reached_" + world, std::to_string(level + 1));
  }));
  relays.push_back(TutorialController::onStepReached.Listen(
      [](int step) { StatisticsSender::SubmitTutorialStepReached(step); }));
}
