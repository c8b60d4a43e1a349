#pragma once

#include <vector>

#include "core/GameplayController.h"
#include "features/achievements/AchievementsController.h"
#include "platform/engine/Engine.h"

namespace achievements_testing {

// A merge_times achievement whose levels need the given counts; every other value as given.
inline AchievementSettings Merges(std::vector<int> requirements, double rewardInitial = 0,
                                  double rewardAdd = 0, double grow = 2.5) {
  AchievementSettings settings{._type = AchievementType::merge_times,
                               .rewardInitial = rewardInitial,
                               .rewardAdd = rewardAdd,
                               .rewardInitialLevelGrow = grow};
  for (int requirement : requirements)
    settings._levels.push_back({"Merger", "Merge %requirements% times", requirement});
  return settings;
}

// World1 with its coins and the achievements given, loaded from the current store.
inline AchievementsController* StartWorld(engine::Engine& engine,
                                          std::vector<AchievementSettings> configured) {
  engine::GameObject* world = engine.CreateGameObject("World1");
  world->SetActive(false);
  engine::GameObject* controllers = engine.CreateGameObject("controllers", world);
  controllers->AddComponent<GameplayController>();
  auto* achievements = controllers->AddComponent<AchievementsController>();
  achievements->achievements = std::move(configured);
  world->SetActive(true);
  return achievements;
}

}  // namespace achievements_testing
