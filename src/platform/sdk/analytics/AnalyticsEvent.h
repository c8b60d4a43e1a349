#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/DateTime.h"

namespace analytics {

// One named parameter of an event: a text or a number.
struct Parameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};
using Parameters = std::vector<Parameter>;

// The service's standard parameter names.
inline constexpr const char* kParameterItemId = "item_id";
inline constexpr const char* kParameterItemName = "item_name";

// One event as a line of the event log:
// {"time":"2026-01-02T03:04:05.0000000Z","name":"...","params":[["name",value],...]}.
nlohmann::ordered_json EventRecord(engine::DateTime time, const std::string& name,
                                   const Parameters& parameters);

}  // namespace analytics
