#pragma once

#include <string>
#include <vector>

#include "features/achievements/AchievementLevel.h"
#include "features/achievements/AchievementPrefs.h"
#include "features/achievements/AchievementType.h"

class Achievements;

// What the scene sets on one achievement.
struct AchievementSettings {
  AchievementType _type = AchievementType::discover_gems;
  // The reward of the first claim.
  double rewardInitial = 0;
  // Coins per world point collected since the last claim.
  double rewardAdd = 0;
  // From one claim's reward to the next claim's base.
  double rewardInitialLevelGrow = 2.5;
  // In order of rising requirements.
  std::vector<AchievementLevel> _levels;
  // Counts one more than stored when testing and showing progress (for a count that starts at 0
  // while the player's view starts at 1).
  bool isNeedToBeEqual = false;
};

// One achievement of a world: its count, the levels claimed and the reward the next claim pays,
// all stored per world (AchievementPrefs). Counting kinds stop counting while a reached level
// waits to be claimed; the kinds set directly (discovered grade, level) always follow the game.
class Achievement : public AchievementSettings {
 public:
  explicit Achievement(const AchievementSettings& settings) : AchievementSettings(settings) {}

  // Loads the stored values of `world`; `owner` gives the world's points.
  void Init(const std::string& world, Achievements& owner);

  AchievementType type() const { return _type; }
  int count() const { return _count.get(); }
  void SetCount(int value) { _count.Set(value); }
  int levelClaimed() const { return _claimed.get(); }
  void SetLevelClaimed(int value) { _claimed.Set(value); }

  // The 1-based number of the last level reached (count, plus 1 with isNeedToBeEqual); 0 if none.
  int Level() const;
  // The counted value over the current level's requirement.
  float progress() const;
  // The level at levelClaimed, or the last one once all are claimed; an empty one without levels.
  AchievementLevel GetCurrentLevelData() const;
  // The level's description with its requirement in place of "%requirements%".
  static std::string DescriptionOf(const AchievementLevel& level);
  bool IsCanClaim() const { return levelClaimed() < Level(); }
  bool IsMaxClaimed() const { return levelClaimed() >= static_cast<int>(_levels.size()); }
  // A counting kind, which waits for its claim.
  bool IsWaitClaim() const;

  // Adds `add` unless a reached level waits for its claim (counting kinds); stops at the int
  // range.
  void Increment(int add);
  void Set(int value);
  // The coins the next claim pays.
  double CountReward();
  // The same, changing nothing: an offset above the world's points counts as no points.
  double RewardInForce() const;
  // Pays the reward of a reached level into the world's coins, the claim and the coins committed
  // together; 0, changing nothing, when no level waits or the world has no coins to add to.
  double ClaimReward();

  // The world's points not yet paid for by this achievement.
  int PointsWorld();
  double rewardInitialSaved() const { return _initial.get(); }
  int pointsOffset() const { return _pointsOffset.get(); }

 private:
  int CountedValue() const { return count() + (isNeedToBeEqual ? 1 : 0); }
  double Base() const { return levelClaimed() == 0 ? rewardInitial : rewardInitialSaved(); }

  std::string _world;
  Achievements* _owner = nullptr;
  StoredAmount<int> _count;
  StoredAmount<int> _claimed;
  StoredAmount<double> _initial;
  StoredAmount<int> _pointsOffset;
};
