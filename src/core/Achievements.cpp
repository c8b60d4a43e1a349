/*
 * Passes each achievement increment on to the listeners of onIncrement.
 */
#include "core/Achievements.h"

void Achievements::IncrementAchievement(AchievementType type, int count, bool isSetDirectly) {
  onIncrement.Raise(type, count, isSetDirectly);
}
