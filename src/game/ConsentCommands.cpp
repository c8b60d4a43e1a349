#include "game/ConsentCommands.h"

#include "game/GameSession.h"
#include "platform/sdk/consent/ConsentPlugin.h"

namespace {

bool ParseYesNo(const std::string& word, bool* answer) {
  *answer = word == "yes";
  return word == "yes" || word == "no";
}

}  // namespace

bool ParseConsent(ScriptCommand& c, std::string*) {
  bool analytics = false;
  if (c.args.size() != 4 || c.args[0] != "ads" || c.args[2] != "analytics" ||
      !ParseYesNo(c.args[1], &c.flag) || !ParseYesNo(c.args[3], &analytics))
    return false;
  c.first = analytics ? 1 : 0;
  return true;
}

// The answers reach the game within the call; the zero-time frame after it lets it act on them.
std::string RunConsent(GameSession& s, const ScriptCommand& c) {
  if (!consent::ConsentPlugin::Instance().Answer({c.flag, c.first == 1}))
    return "the privacy question is not being asked";
  s.Frame(0);
  return {};
}
