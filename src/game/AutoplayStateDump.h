#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The autoplay of a world, for the state dump: its booster's state ("cooldown", "ready" or
// "active"), the text and the fill of the world's autoplay panel, and whether an item is sliding
// on the world's field now; null when the world has no Autoplay booster.
nlohmann::ordered_json DumpAutoplay(const std::string& world);
