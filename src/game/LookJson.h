#pragma once

#include <nlohmann/json.hpp>

#include "game/LookSettings.h"

// The scene's "look" section over LookSettings' defaults; a tier or crate type named in it
// replaces that entry, the others keep theirs.
void from_json(const nlohmann::json& j, LookSettings& s);
