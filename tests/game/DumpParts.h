#pragma once

#include <nlohmann/json.hpp>

// The first world's part of a dump.
inline const nlohmann::json& World1(const nlohmann::json& dump) {
  return dump["worlds"]["World1"];
}
