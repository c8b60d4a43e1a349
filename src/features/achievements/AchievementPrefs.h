#pragma once

#include <string>

#include "features/achievements/AchievementType.h"

// Where achievements keep their values. An achievement's value lives under the encryption of
// "ach_{world}_{type}_{suffix}" taken as a preference key (two underscores and the Base64 text
// in the store), the value itself in the clear; a world's points under world + "_rewardPts".
namespace AchievementPrefs {

inline constexpr const char* kCount = "count";
inline constexpr const char* kClaimed = "claimed";
inline constexpr const char* kInitial = "initial";
inline constexpr const char* kPointsOffset = "pointsOffset";

// "ach_World1_merge_times_count".
std::string PlainName(const std::string& world, AchievementType type, const std::string& suffix);
// The preference key of that value: the encryption of its plain name.
std::string Key(const std::string& world, AchievementType type, const std::string& suffix);
std::string PointsKey(const std::string& world);

}  // namespace AchievementPrefs

// One stored achievement value, held in memory: read once, written on every change. A stored
// value of another kind, not finite or below 0 is not valid: it reads as 0, is kept aside under
// its key + "_unreadable" with one line naming it, and stays in the store until a change
// replaces it.
template <class T>
class StoredAmount {
 public:
  // Reads the value stored under `key`; `name` is how the log names it.
  void Load(std::string key, std::string name);
  T get() const { return _value; }
  void Set(T value);

 private:
  std::string _key;
  T _value = 0;
};

extern template class StoredAmount<int>;
extern template class StoredAmount<double>;
