#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The game state that scripts and tests read: which world is shown, the tutorial step and, per
// world, the economy and income, the crate timer and every place's content (an item's grade and
// the multiplier its place gives it, or a crate) and its free gift, the reward popup in front, and
// the returning popups the fields asked for (amount and world); last, the full-screen ad in front,
// the banner and the ad units.
nlohmann::ordered_json DumpGameState(const std::vector<std::string>& worldNames);
