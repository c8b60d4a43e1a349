#pragma once

#include <string>
#include <variant>

namespace engine {

// One stored preference: a 32-bit integer, a 32-bit float or a text.
using PrefsValue = std::variant<int, float, std::string>;

// "int", "float" or "string", as the store's kind column holds it.
const char* PrefsKindName(const PrefsValue& value);
// The value as text: decimal integer, shortest round-trip float, or the text itself.
std::string PrefsValueText(const PrefsValue& value);

}  // namespace engine
