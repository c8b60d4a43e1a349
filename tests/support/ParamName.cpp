/*
 * Spells a printed value as a name of letters, digits and underscores, in one pass over its bytes.
 */
#include "support/ParamName.h"

#include <cctype>

namespace testing_support {

std::string TestNameOf(std::string_view text) {
  std::string name;
  bool isGap = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool isMinus =
        c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!std::isalnum(c) && !isMinus) {
      // A gap is written only before the next kept character, so none leads or trails: "(1, -2)"
      // gives "1_minus2".
      isGap = !name.empty();
      continue;
    }
    if (isGap) name += '_';
    isGap = false;
    name += isMinus ? std::string("minus") : std::string(1, static_cast<char>(c));
  }
  return name.empty() ? "empty" : name;
}

}  // namespace testing_support
