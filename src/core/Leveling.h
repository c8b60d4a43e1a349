#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

// What the scene sets on a world's level curve.
struct LevelingSettings {
  // Experience needed for the first levels, one entry per level from level 0.
  std::vector<int> _levelingRequirements{40, 46};
  // Constant, linear and quadratic parts of the increase per level after the table.
  int _levelingIncreasingBase = 28;
  int _levelingIncreasingAdd = 8;
  int _levelingIncreasingGrow = 1;
};

// The level curve: how much experience each level needs. Levels count from 0. The scene sets
// the parameters before the first query; answers are cached from then on.
class Leveling : public LevelingSettings {
 public:
  // Experience needed to pass from `level` to `level` + 1.
  int GetExpForLeveling(int level) const;
  // The level reached with a total of `expCurrent`, and the experience left over within it.
  int CountLevelForExp(int expCurrent, int& expRemaining) const;
  // Only the level reached with a total of `exp`.
  int CountLevelForExp(int exp) const;
  // Only the experience left over within the level reached with a total of `exp`.
  int CountExpOnLevel(int exp) const;

 private:
  // A total's level and what is left over within it.
  struct Count {
    int exp = 0;
    int level = 0;
    int remaining = 0;
  };

  mutable std::unordered_map<int, int> _cache;
  // The last total counted: the interface asks for the same one several times a frame.
  mutable std::optional<Count> _lastCount;
};
