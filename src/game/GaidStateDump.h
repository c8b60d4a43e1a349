#pragma once

#include <nlohmann/json.hpp>

// The advertising identifier for the automation on the player's own machine:
// {"set": bool, "id": text or null}.
nlohmann::ordered_json DumpGaid();
