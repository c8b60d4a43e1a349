/*
 * Parses and runs the script's review command. Parsing checks the words and leaves the number of
 * stars in the command; running relies on those checks and does not repeat them. A run returns an
 * empty text when it worked and the reason when it did not.
 */
#include "game/ReviewCommands.h"

#include <optional>

#include "game/GameSession.h"
#include "game/ScriptWords.h"
#include "platform/sdk/review/StoreReview.h"

namespace {

using review::StoreReview;

bool ParseStars(ScriptCommand& c, std::string* error) {
  // The limit comes from kMaxStars while the message spells out 5, so the two must change
  // together.
  if (!ParseInt(c.args[1], &c.first) || c.first < 1 ||
      c.first > review::ReviewAnswerStore::kMaxStars)
    return Fault(error, "STARS must be a whole number from 1 to 5");
  return true;
}

bool ParseFailure(ScriptCommand& c, std::string* error) {
  // A wrong step name is refused without a message of its own, unlike a wrong error name below.
  if (c.args[1] != "request" && c.args[1] != "launch") return false;
  if (c.args[2] != "none" && !review::ParseReviewError(c.args[2]))
    return Fault(
        error,
        "ERROR must be API_NOT_AVAILABLE, STORE_NOT_FOUND, INVALID_REQUEST, NETWORK_ERROR, "
        "INTERNAL_ERROR or none");
  return true;
}

std::string Fail(const ScriptCommand& c) {
  // The word "none" ends up as ReviewError::None. Parsing has already refused other unknown words,
  // so a mistyped error cannot pass for it.
  const review::ReviewError error =
      review::ParseReviewError(c.args[2]).value_or(review::ReviewError::None);
  if (c.args[1] == "request")
    StoreReview::Instance().FailRequestsWith(error);
  else
    StoreReview::Instance().FailLaunchesWith(error);
  return {};
}

}  // namespace

bool ParseReview(ScriptCommand& c, std::string* error) {
  const auto& a = c.args;
  if (a.size() == 1) return a[0] == "dismiss";
  if (a.size() == 2 && a[0] == "stars") return ParseStars(c, error);
  if (a.size() == 3 && a[0] == "fail") return ParseFailure(c, error);
  return false;
}

// The answer ends the launch at once; the frames after it let the review flow finish.
std::string RunReview(GameSession& s, const ScriptCommand& c) {
  // Comes before the panel check because a failure can be set while no panel is open.
  if (c.args[0] == "fail") return Fail(c);
  StoreReview& service = StoreReview::Instance();
  if (!service.IsPanelOpen()) return "the \"Rate this game\" panel is not open";
  if (c.args[0] == "stars")
    service.GiveStars(c.first);
  else
    service.ClosePanel();
  s.Frame(0);
  s.Frame(0);
  return {};
}
