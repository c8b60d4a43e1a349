/*
 * Forwards achievement progress to the gameplay controller registered for the named world; without
 * one the call is dropped.
 */
#include "core/WorldControllerBase.h"

#include "core/GameplayController.h"

void AchievementIncrementInWorld(const std::string& world, AchievementType type, int count,
                                 bool isSetDirectly) {
  if (GameplayController* gameplay = GameplayController::GetInstance(world))
    gameplay->achievements().IncrementAchievement(type, count, isSetDirectly);
}
