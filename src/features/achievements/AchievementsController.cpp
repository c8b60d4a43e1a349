/*
 * Builds a world's achievement list as its controller wakes and finds that list again by world
 * name.
 */
#include "features/achievements/AchievementsController.h"

void AchievementsController::Awake() {
  WorldControllerBase::Awake();
  if (GetInstance(world()) != this) return;  // a duplicate, on its way out
  _achievements.achievements.clear();
  for (const AchievementSettings& settings : achievements)
    _achievements.achievements.emplace_back(settings);
  // Init loads the stored values into the entries, so the list must be filled first.
  _achievements.Init(world());
}

Achievements* AchievementsController::Of(const std::string& world) {
  AchievementsController* controller = GetInstance(world);
  return controller ? &controller->_achievements : nullptr;
}
