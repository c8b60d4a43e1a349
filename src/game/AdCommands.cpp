#include "game/AdCommands.h"

#include "ads/AdNetworksManager.h"
#include "core/AdsShow.h"
#include "game/GameSession.h"
#include "game/ScriptWords.h"
#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdSdk.h"

namespace {

constexpr double kMaxLatencySeconds = 3600;

bool ParseFill(ScriptCommand& c, std::string* error) {
  const std::string& rate = c.args[1];
  if (rate == "on" || rate == "off") {
    c.number = rate == "on" ? 1 : 0;
    return true;
  }
  if (!ParseDouble(rate, &c.number) || c.number < 0 || c.number > 1)
    return Fault(error, "RATE must be on, off or a number from 0 to 1");
  return true;
}

bool ParseLatency(ScriptCommand& c, std::string* error) {
  if (!ParseDouble(c.args[1], &c.number) || c.number < 0 || c.number > kMaxLatencySeconds)
    return Fault(error, "SECONDS must be a number from 0 to 3600");
  return true;
}

bool ParseRequest(ScriptCommand& c, std::string*) {
  c.flag = c.args[1] == "rewarded";
  return c.flag || c.args[1] == "interstitial";
}

}  // namespace

// Asks for an ad as the game does: a rewarded video through the game's entry to advertising, an
// interstitial straight from the manager (no trigger stands for a script); what it answers, and
// when, goes to the log.
std::string RequestAd(bool rewarded) {
  AdNetworks::AdNetworksManager* ads = AdNetworks::AdNetworksManager::TryInstance();
  if (!ads) return "the scene has no ad manager";
  if (!rewarded) {
    ads->ShowInterstitial([] { engine::Log::Info("ads request: the interstitial closed"); });
    return {};
  }
  AdsShow::Current().ShowRewardedVideo([](bool watched) {
    engine::Log::Info(watched ? "ads request: the rewarded video gave its reward"
                              : "ads request: the rewarded video gave no reward");
  });
  return {};
}

bool ParseAd(ScriptCommand& c, std::string*) {
  return c.args.size() == 1 &&
         (c.args[0] == "watch" || c.args[0] == "close" || c.args[0] == "click");
}

// The answer reaches the game as the SDK's events, raised by the zero-time frame that follows.
std::string RunAd(GameSession& s, const ScriptCommand& c) {
  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  const std::string& answer = c.args[0];
  const bool answered = answer == "watch"   ? sdk.WatchToEnd()
                        : answer == "close" ? sdk.CloseEarly()
                                            : sdk.Click();
  if (!answered) return "no ad is in front to " + answer;
  s.Frame(0);
  return {};
}

bool ParseAds(ScriptCommand& c, std::string* error) {
  if (c.args.size() != 2) return false;
  if (c.args[0] == "fill") return ParseFill(c, error);
  if (c.args[0] == "latency") return ParseLatency(c, error);
  if (c.args[0] == "request") return ParseRequest(c, error);
  return false;
}

std::string RunAds(GameSession&, const ScriptCommand& c) {
  if (c.args[0] == "request") return RequestAd(c.flag);
  adsdk::AdSdkSettings& settings = adsdk::AdSdk::Instance().settings();
  (c.args[0] == "fill" ? settings.fillRate : settings.loadLatencySeconds) = c.number;
  return {};
}
