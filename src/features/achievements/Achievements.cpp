#include "features/achievements/Achievements.h"

#include <map>
#include <memory>

Achievements& Achievements::Of(const std::string& world) {
  static std::map<std::string, std::unique_ptr<Achievements>> byWorld;
  std::unique_ptr<Achievements>& achievements = byWorld[world];
  if (!achievements) achievements.reset(new Achievements(world));
  return *achievements;
}

void Achievements::IncrementAchievement(AchievementType type, int count, bool isSetDirectly) {
  onIncrement.Raise(type, count, isSetDirectly);
}
