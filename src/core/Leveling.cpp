/*
 * Turns total experience into a level by subtracting each level's need in turn. Needs come from
 * the table first and then from a recurrence on the previous level, and each computed need is
 * cached.
 */
#include "core/Leveling.h"

int Leveling::GetExpForLeveling(int level) const {
  if (level < 0) return 0;
  if (auto cached = _cache.find(level); cached != _cache.end()) return cached->second;
  const int n = static_cast<int>(_levelingRequirements.size());
  int need = 0;
  if (level < n) {
    need = _levelingRequirements[level];
  } else {
    const int a = level - n;
    // With the default settings level 4 has a = 2 and needs 110 + 28 + 16 + 1 = 155. An empty
    // table builds level 0 on the 0 returned for level -1.
    need = GetExpForLeveling(level - 1) + _levelingIncreasingBase + a * _levelingIncreasingAdd +
           _levelingIncreasingGrow * (a * (a - 1) / 2);
  }
  _cache.emplace(level, need);
  return need;
}

int Leveling::CountLevelForExp(int expCurrent, int& expRemaining) const {
  if (_lastCount && _lastCount->exp == expCurrent) {
    expRemaining = _lastCount->remaining;
    return _lastCount->level;
  }
  int level = 0;
  expRemaining = expCurrent;
  // A need of 0 or less would never stop the walk; the curve is taken to end there.
  for (int need = GetExpForLeveling(0); need > 0 && expRemaining >= need;
       need = GetExpForLeveling(level)) {
    // With needs of 40 and 46, a total of 100 ends at level 2 with 14 left.
    expRemaining -= need;
    ++level;
  }
  _lastCount = Count{expCurrent, level, expRemaining};
  return level;
}

int Leveling::CountLevelForExp(int exp) const {
  int remaining = 0;
  return CountLevelForExp(exp, remaining);
}

int Leveling::CountExpOnLevel(int exp) const {
  int remaining = 0;
  CountLevelForExp(exp, remaining);
  return remaining;
}
