#include "features/achievements/AchievementsFeed.h"

#include <string>
#include <vector>

#include "core/BoxView.h"
#include "core/GameEvents.h"
#include "core/GameplayController.h"
#include "features/achievements/Achievements.h"

namespace {

void Feed(const std::string& world, AchievementType type, int count, bool isSetDirectly) {
  if (GameplayController::GetInstance(world))
    Achievements::Of(world).IncrementAchievement(type, count, isSetDirectly);
}

}  // namespace

void AchievementsFeed::Wire() {
  static std::vector<engine::Subscription> feeds;
  if (!feeds.empty()) return;
  feeds.push_back(GameEvents::onNewHighestGrade.Listen([](const std::string& world, int grade) {
    Feed(world, AchievementType::discover_gems, grade + 1, true);
  }));
  feeds.push_back(GameEvents::onItemsMerged.Listen(
      [](const std::string& world, int) { Feed(world, AchievementType::merge_times, 1, false); }));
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
}
