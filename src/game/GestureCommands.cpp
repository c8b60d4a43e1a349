/*
 * Plays a list of finger counts through the touch input, one after another. ParseTouches checks
 * the words beforehand, and RunTouches relies on that when it converts them again without testing
 * the result.
 */
#include "game/GestureCommands.h"

#include "game/FingerFeed.h"
#include "game/GameSession.h"
#include "game/ScriptWords.h"
#include "platform/input/Input.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60;

void HoldFingers(GameSession& session, FingerFeed& feed, int count) {
  feed.SetFingers(count);
  session.Frame(kFrameSeconds);
  // Going from 4 fingers to 2, the first frame still counts the lifting ones, so a second is run
  // before the holding frame: three in all, against two when fingers are added.
  if (engine::Input::touchCount() != count) session.Frame(kFrameSeconds);
  session.Frame(kFrameSeconds);
}

}  // namespace

bool ParseTouches(ScriptCommand& c, std::string* error) {
  if (c.args.empty()) return false;
  for (const std::string& word : c.args) {
    int count = 0;
    if (!ParseInt(word, &count) || count < 0 || count > FingerFeed::kMaxFingers)
      return Fault(error, "each finger count must be a whole number from 0 to 10");
  }
  return true;
}

std::string RunTouches(GameSession& s, const ScriptCommand& c) {
  FingerFeed feed;
  for (const std::string& word : c.args) {
    int count = 0;
    ParseInt(word, &count);
    HoldFingers(s, feed, count);
  }
  // Leaves no finger down for the next command.
  if (feed.fingers() > 0) HoldFingers(s, feed, 0);
  return {};
}
