#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The achievements of a world for the dump, by type: {count, level (reached), claimed,
// claimable, reward (of the next claim)}; null when the world has none.
nlohmann::ordered_json DumpAchievements(const std::string& world);
