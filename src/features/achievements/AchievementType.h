#pragma once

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
