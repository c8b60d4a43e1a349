/*
 * Turns game events into counts and points for the world that each event names. Wire subscribes
 * the listeners; they go through Feed or AddPoints, which look the world's achievements up afresh
 * on each event, so no listener holds on to a world.
 */
#include "features/achievements/AchievementsFeed.h"

#include <string>
#include <vector>

#include "core/BoxView.h"
#include "core/GameEvents.h"
#include "features/achievements/AchievementsController.h"

namespace {

void Feed(const std::string& world, AchievementType type, int count, bool isSetDirectly) {
  if (Achievements* achievements = AchievementsController::Of(world))
    achievements->IncrementAchievement(type, count, isSetDirectly);
}

void AddPoints(const std::string& world, int grade) {
  if (Achievements* achievements = AchievementsController::Of(world))
    achievements->AddByItem(grade);
}

}  // namespace

void AchievementsFeed::Wire() {
  // Static, so the subscriptions outlive this call. A filled list also marks the wiring as done; a
  // second set of listeners would count each event twice.
  static std::vector<engine::Subscription> feeds;
  if (!feeds.empty()) return;
  feeds.push_back(GameEvents::onNewHighestGrade.Listen([](const std::string& world, int grade) {
    // Grades start at 0, so reaching grade 4 sets the value to 5. It is set, not added, so a
    // repeated event does not inflate it.
    Feed(world, AchievementType::discover_gems, grade + 1, true);
  }));
  feeds.push_back(GameEvents::onItemsMerged.Listen([](const std::string& world, int grade) {
    AddPoints(world, grade);
    Feed(world, AchievementType::merge_times, 1, false);
  }));
  feeds.push_back(GameEvents::onLevelUp.Listen([](const std::string& world, int level) {
    Feed(world, AchievementType::reach_level, level, true);
  }));
  feeds.push_back(GameEvents::onCrateButtonTapped.Listen(
      [](const std::string& world) { Feed(world, AchievementType::tap_crate_times, 1, false); }));
  feeds.push_back(GameEvents::onCrateOpened.Listen([](const std::string& world,
                                                      const BoxView& crate) {
    Feed(world,
         crate.IsRandomBox() ? AchievementType::open_mystery_boxes : AchievementType::open_crates,
         1, false);
  }));
  feeds.push_back(GameEvents::onCrateUnboxed.Listen(AddPoints));
  feeds.push_back(GameEvents::onItemBuyed.Listen([](const std::string& world, int, bool) {
    Feed(world, AchievementType::buy_gems, 1, false);
  }));
}
