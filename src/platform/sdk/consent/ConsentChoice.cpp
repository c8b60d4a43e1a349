/*
 * Converts the two privacy answers to and from one short text; what ConsentChoiceText writes,
 * ParseConsentChoice reads back as the same choice.
 */
#include "platform/sdk/consent/ConsentChoice.h"

namespace consent {
namespace {

// One "name=yes|no" part into its answer; false when it is not one of the two names or answers.
bool ReadPart(std::string_view part, std::optional<bool>& ads, std::optional<bool>& analytics) {
  const size_t equals = part.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = part.substr(0, equals), answer = part.substr(equals + 1);
  if (answer != "yes" && answer != "no") return false;
  std::optional<bool>& slot = name == "ads" ? ads : analytics;
  // A filled slot means the name came twice: "ads=yes,ads=no" fails at its second part.
  if ((name != "ads" && name != "analytics") || slot) return false;
  slot = answer == "yes";
  return true;
}

}  // namespace

std::optional<ConsentChoice> ParseConsentChoice(std::string_view text) {
  std::optional<bool> ads, analytics;
  // The split is at the first comma, so in "ads=yes,analytics=no,x" the second answer is "no,x",
  // which ReadPart refuses.
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  if (!ReadPart(text.substr(0, comma), ads, analytics) ||
      !ReadPart(text.substr(comma + 1), ads, analytics) || !ads || !analytics)
    return std::nullopt;
  return ConsentChoice{*ads, *analytics};
}

std::string ConsentChoiceText(const ConsentChoice& choice) {
  return std::string("ads=") + (choice.ads ? "yes" : "no") +
         ",analytics=" + (choice.analytics ? "yes" : "no");
}

}  // namespace consent
