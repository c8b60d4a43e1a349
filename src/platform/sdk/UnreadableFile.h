#pragma once

#include <string>
#include <system_error>

namespace engine {

// Moves a stand-in's file that cannot be read out of the way, keeping the first such copy only:
// to path + "_unreadable" when no copy is there yet, else the file is removed. Returns the
// failure, if any.
std::error_code MoveUnreadableAside(const std::string& path);

}  // namespace engine
