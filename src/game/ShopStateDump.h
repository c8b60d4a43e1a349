#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The shop of a world for the dump, one entry per grade a shop row can show (1 up to the last
// grade of the world's table): {"GRADE": {"price": shortened text, "locked", "buyCount"}}; an
// empty object for a world without a shop.
nlohmann::ordered_json DumpShop(const std::string& world);
