#include "game/SocialCommands.h"

#include "game/GameSession.h"
#include "platform/sdk/social/SocialLoginSdk.h"

bool ParseSocial(ScriptCommand& c, std::string*) {
  if (c.args.size() != 1 || (c.args[0] != "accept" && c.args[0] != "cancel")) return false;
  c.flag = c.args[0] == "accept";
  return true;
}

// The answer reaches the button within the call; the zero-time frame after it lets it act.
std::string RunSocial(GameSession& s, const ScriptCommand& c) {
  social::SocialLoginSdk& sdk = social::SocialLoginSdk::Instance();
  if (!(c.flag ? sdk.Accept() : sdk.Cancel())) return "no sign-in dialog is open";
  s.Frame(0);
  return {};
}
