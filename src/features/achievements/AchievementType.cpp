/*
 * Maps achievement types to their names and back; the reverse lookup runs the forward one over
 * kAchievementTypes, so a new type belongs in both the switch and that array.
 */
#include "features/achievements/AchievementType.h"

std::string AchievementTypeName(AchievementType type) {
  switch (type) {
    case AchievementType::discover_gems:
      return "discover_gems";
    case AchievementType::reach_level:
      return "reach_level";
    case AchievementType::buy_gems:
      return "buy_gems";
    case AchievementType::merge_times:
      return "merge_times";
    case AchievementType::tap_crate_times:
      return "tap_crate_times";
    case AchievementType::open_crates:
      return "open_crates";
    case AchievementType::open_mystery_boxes:
      return "open_mystery_boxes";
  }
  // A value outside the enumeration gives its number, 9 becoming "9", which AchievementTypeNamed
  // does not find.
  return std::to_string(static_cast<int>(type));
}

std::optional<AchievementType> AchievementTypeNamed(const std::string& name) {
  for (AchievementType type : kAchievementTypes)
    if (AchievementTypeName(type) == name) return type;
  return std::nullopt;
}
