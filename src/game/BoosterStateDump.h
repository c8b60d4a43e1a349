#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The boosters of a world for the dump: {TypeName: {"state": "cooldown"|"ready"|"active",
// "secondsLeft", "multiplier"}}, an empty object for a world without boosters.
nlohmann::ordered_json DumpBoosters(const std::string& world);

class Booster;
// "cooldown", "ready" or "active".
const char* BoosterStateName(const Booster& booster);
