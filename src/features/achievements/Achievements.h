#pragma once

#include <string>
#include <vector>

#include "features/achievements/Achievement.h"
#include "features/achievements/AchievementPrefs.h"
#include "features/achievements/AchievementType.h"
#include "platform/engine/Event.h"

// The achievements of one world and the world's points: every item a crate gives and every merge
// result adds the points of its grade, and each claim pays for the points collected since the
// achievement's last claim.
class Achievements {
 public:
  std::vector<Achievement> achievements;
  // Raised with the achievement whose reached level changed.
  engine::Event<Achievement&> onAchievement;
  // Raised on every feeding with its arguments, before it is applied.
  engine::Event<AchievementType, int, bool> onIncrement;

  // Remembers the world and loads its stored values into every achievement.
  void Init(const std::string& world);
  const std::string& world() const { return _world; }

  // Adds `count` to the achievements of `type`, or sets them to it when `isSetDirectly`.
  void IncrementAchievement(AchievementType type, int count, bool isSetDirectly);
  // Adds the points of an item of `grade`, stopping at the int range.
  void AddByItem(int grade);
  int PointsCurrent() const { return _points.get(); }
  void SetPointsCurrent(int points) { _points.Set(points); }

  // The first achievement of that type, or null.
  Achievement* Find(AchievementType type);
  const Achievement* Find(AchievementType type) const;
  // Whether a reached level of any achievement waits for its claim.
  bool IsAnyClaimable() const;

 private:
  std::string _world;
  StoredAmount<int> _points;
};
