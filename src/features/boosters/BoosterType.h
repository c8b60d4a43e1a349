#pragma once

#include <optional>
#include <string>
#include <string_view>

// The kinds of timed boosters; the names are part of preference keys.
enum class BoosterType : int {
  NONE = 0,
  CoinsPerSecond = 1,
  FasterCrates = 2,
  MoreMystery = 3,
  BetterCrates = 4,
  Autoplay = 5,
};

// The enumeration name, as used inside preference keys ("FasterCrates").
std::string BoosterTypeName(BoosterType type);
// The type of that name; nothing for a name no type has.
std::optional<BoosterType> BoosterTypeOf(std::string_view name);
