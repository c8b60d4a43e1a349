#pragma once

#include <string>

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
