#pragma once

#include <string>
#include <vector>

#include "core/WorldControllerBase.h"
#include "features/achievements/Achievement.h"
#include "features/achievements/Achievements.h"

// What the scene sets on a world's achievements: one entry per achievement, in the popup's order.
struct AchievementsControllerSettings {
  std::vector<AchievementSettings> achievements;
};

// The achievements of one world, on the world's branch: made from the scene's entries and loaded
// from the store when the world first wakes.
class AchievementsController : public WorldControllerBase<AchievementsController>,
                               public AchievementsControllerSettings {
 public:
  Achievements _achievements;

  // The achievements of `world`; null when the world has none.
  static Achievements* Of(const std::string& world);

  void Awake() override;
};
