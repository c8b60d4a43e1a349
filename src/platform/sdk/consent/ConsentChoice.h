#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace consent {

// The player's two privacy answers: personalised ads, and usage analytics.
struct ConsentChoice {
  bool ads = false;
  bool analytics = false;
  bool operator==(const ConsentChoice&) const = default;
};

// "ads=yes,analytics=no" (each yes or no, both given, in either order); nullopt otherwise.
std::optional<ConsentChoice> ParseConsentChoice(std::string_view text);
// The same form back.
std::string ConsentChoiceText(const ConsentChoice& choice);

}  // namespace consent
