#pragma once

#include <string>

#include "features/achievements/AchievementType.h"
#include "platform/engine/Event.h"

// The achievements of one world, fed by AchievementsFeed from what core announces.
class Achievements {
 public:
  // The achievements of `world`, made on first use and kept for the process.
  static Achievements& Of(const std::string& world);

  // Raised on every feeding with its arguments, before it is applied.
  engine::Event<AchievementType, int, bool> onIncrement;

  const std::string& world() const { return _world; }
  // Adds `count` to the achievements of `type`, or sets them to it when `isSetDirectly`.
  void IncrementAchievement(AchievementType type, int count, bool isSetDirectly);

 private:
  explicit Achievements(std::string world) : _world(std::move(world)) {}

  std::string _world;
};
