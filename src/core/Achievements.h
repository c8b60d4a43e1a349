#pragma once

#include <string>

#include "core/AchievementType.h"
#include "platform/engine/Event.h"

// The achievements of one world, fed by the game through WorldControllerBase::AchievementIncrement.
class Achievements {
 public:
  // Raised on every feeding with its arguments, before it is applied.
  engine::Event<AchievementType, int, bool> onIncrement;

  // Remembers the world the achievements belong to.
  void Init(const std::string& world) { _world = world; }
  const std::string& world() const { return _world; }
  // Adds `count` to the achievements of `type`, or sets them to it when `isSetDirectly`.
  void IncrementAchievement(AchievementType type, int count, bool isSetDirectly);

 private:
  std::string _world;
};
