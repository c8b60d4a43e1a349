#pragma once

#include <string>
#include <string_view>

namespace engine {

// A random identifier in the RFC 4122 text form, version 4 and the RFC's variant:
// "xxxxxxxx-xxxx-4xxx-Yxxx-xxxxxxxxxxxx" in lower-case hex, Y one of 8, 9, a, b.
std::string MakeUuidV4();
bool IsUuidV4(std::string_view text);

}  // namespace engine
