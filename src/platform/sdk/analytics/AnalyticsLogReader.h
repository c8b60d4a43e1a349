#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/engine/DateTime.h"

namespace analytics {

// Which events of the log to print.
struct EventFilter {
  std::optional<engine::DateTime> since;  // at or after this time
  std::string name;                       // empty: every name
};

// Prints the events of the event log at `path` that pass the filter, oldest first (the rotated
// PATH.1 before PATH), one JSON line each, exactly as stored. Only reads; a line that is not an
// event is skipped. Returns the number printed.
int PrintEvents(const std::string& path, const EventFilter& filter, std::ostream& out);

}  // namespace analytics
