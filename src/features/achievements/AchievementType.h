#pragma once

#include <array>
#include <optional>
#include <string>

// The kinds of achievements; the names are part of the stored key names.
enum class AchievementType : int {
  discover_gems = 0,
  reach_level = 1,
  buy_gems = 2,
  merge_times = 3,
  tap_crate_times = 4,
  open_crates = 5,
  open_mystery_boxes = 6,
};

// The enumeration name ("reach_level").
std::string AchievementTypeName(AchievementType type);

inline constexpr std::array<AchievementType, 7> kAchievementTypes = {
    AchievementType::discover_gems,     AchievementType::reach_level,
    AchievementType::buy_gems,          AchievementType::merge_times,
    AchievementType::tap_crate_times,   AchievementType::open_crates,
    AchievementType::open_mystery_boxes};

// The type of that name; nothing for a name no type has.
std::optional<AchievementType> AchievementTypeNamed(const std::string& name);
