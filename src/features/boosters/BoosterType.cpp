/*
 * Turns booster types into names and names back into types. The reverse lookup compares with the
 * forward one's results, so each spelling stands in the switch alone.
 */
#include "features/boosters/BoosterType.h"

std::string BoosterTypeName(BoosterType type) {
  switch (type) {
    case BoosterType::NONE:
      return "NONE";
    case BoosterType::CoinsPerSecond:
      return "CoinsPerSecond";
    case BoosterType::FasterCrates:
      return "FasterCrates";
    case BoosterType::MoreMystery:
      return "MoreMystery";
    case BoosterType::BetterCrates:
      return "BetterCrates";
    case BoosterType::Autoplay:
      return "Autoplay";
  }
  // Reached by a value outside the enumeration: 9 gives "9", which BoosterTypeOf does not turn
  // back.
  return std::to_string(static_cast<int>(type));
}

std::optional<BoosterType> BoosterTypeOf(std::string_view name) {
  for (BoosterType type :
       {BoosterType::NONE, BoosterType::CoinsPerSecond, BoosterType::FasterCrates,
        BoosterType::MoreMystery, BoosterType::BetterCrates, BoosterType::Autoplay})
    if (BoosterTypeName(type) == name) return type;
  return std::nullopt;
}
