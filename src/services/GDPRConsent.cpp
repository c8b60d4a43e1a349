/*
 * Obtains the player's two privacy answers from the consent plug-in and spreads them through
 * events. Start schedules a first request and then a repeating one; each passes through AskNow,
 * which waits for the network if needed, to Ask, which calls the plug-in if _isAllowGet permits.
 * The answers return by method name to the two submit methods, which store them before raising the
 * instance and static events. The repetition ends with the advertising answer alone; the analytics
 * answer does not affect it.
 */
#include "services/GDPRConsent.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/consent/ConsentPlugin.h"
#include "platform/store/PrefsStore.h"

namespace {

bool IsConsent(std::string value) {
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Any other text is a refusal: "TRUE" passes, while "1", "yes" and " true" do not.
  return value == "true";
}

bool IsBlank(const std::string& text) {
  // all_of is true for an empty range, so an empty text is blank as well; a tab is not.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

void SwitchUsageAnalytics(bool enabled) {
  analytics::UsageAnalytics::enabled = enabled;
}

}  // namespace

void GDPRConsent::Log(const std::string& msg) const {
  if (isLog) engine::Log::Info(msg);
}

void GDPRConsent::AwakeSingleton() {
  static int instanceNumber = 0;
  // The plug-in's answers are addressed by object name, so each instance gets its own: the first
  // ends in "_1", the second in "_2".
  gameObject()->name += "_" + std::to_string(++instanceNumber);
  // The stored flag applies until submitUserConsentAnalytics brings an answer in this launch.
  SwitchUsageAnalytics(isAnalyticsEnabledLastTime());
  if (IsBlank(publisherID)) {
    engine::Log::Warning("USE DEFAULT GDPR PULISHER ID");
    publisherID = PUBLISHER_ID_DEFAULT;
  }
}

void GDPRConsent::Start() {
  // Both flags are static and may hold values left by an earlier instance.
  _isAllowGet = true;
  _isFocus = true;
  GetConsent();
  // The first request is due at 0.1 s and the loop starts at 5 s. If the first one reached the
  // plug-in, later rounds stop in Ask until focus returns and OnApplicationFocus allows another.
  StartCoroutine(Delayed([this] { StartCoroutine(ReGet()); }, kReAskSeconds));
}

void GDPRConsent::OnApplicationFocus(bool focus) {
  _isFocus = focus;
  if (focus) _isAllowGet = true;
}

void GDPRConsent::GetConsent() {
  StartCoroutine(Delayed([this] { AskNow(); }, kFirstAskSeconds));
}

// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle by then.
engine::Routine GDPRConsent::Delayed(std::function<void()> action, float seconds) {
  co_yield engine::WaitForSecondsRealtime{seconds};
  action();
}

engine::Routine GDPRConsent::ReGet() {
  while (!_adsSet) {
    if (_isFocus) GetConsent();
    co_yield engine::WaitForSecondsRealtime{kReAskSeconds};
  }
}

void GDPRConsent::AskNow() {
  if (isInternetConnectionAvailable()) {
    Log("GDPRConsent: Get consent!");
    Ask();
    return;
  }
  Log("GDPRConsent: No internet connection!");
  WaitInternetConnection([this] { Ask(); });
}

void GDPRConsent::Ask() {
  if (!_isAllowGet) return;
  // Closed before the call. While offline, each round of ReGet may start another network wait;
  // when they end, the first one asks and the others return above.
  _isAllowGet = false;
  // The identifier is the publisher's account: it stays out of the log.
  engine::Log::Info("###GDPRConsent [static]: called for publisherId: (set)");
  const std::string objectName = gameObject()->name;
  Log("###GDPRConsent: static getConsent called for plugin. Name = " + objectName);
  consent::ConsentPlugin::Instance().GetUserConsent(
      publisherID, objectName,
      [self = engine::Ref<GDPRConsent>(this)](std::string_view method, const std::string& value) {
        if (!self) return;
        if (method == "submitUserConsentAds") self->submitUserConsentAds(value);
        if (method == "submitUserConsentAnalytics") self->submitUserConsentAnalytics(value);
      });
}

void GDPRConsent::AskAgain() {
  Log("###GDPRConsent: the player asks to choose again");
  consent::ConsentPlugin::Instance().Forget();
  // Without this, Ask would return at once if the plug-in was already asked in this period of
  // focus.
  _isAllowGet = true;
  Ask();
}

void GDPRConsent::submitUserConsentAnalytics(const std::string& value) {
  Log("###GDPRConsent: submitUserConsentAnalytics called with value:" + value);
  _analyticsSet = true;
  _analytics = IsConsent(value);
  // The fields are already updated, so a listener that queries this object sees the new answer.
  // The static event is the one the consent-dependent analytics services listen to.
  onAnalyticsConsent.Raise(_analytics);
  OnAnalyticsConsent.Raise(_analytics);
  SwitchUsageAnalytics(_analytics);
  analytics::AnalyticsService::Instance().SetAnalyticsCollectionEnabled(_analytics);
}

void GDPRConsent::submitUserConsentAds(const std::string& value) {
  Log("###GDPRConsent: submitUserConsentAds called with value:" + value);
  _adsSet = true;
  _ads = IsConsent(value);
  Log("###GDPRConsent: INVOKE onAdsConsent");
  onAdsConsent.Raise(_ads);
  OnAdsConsent.Raise(_ads);
}

bool GDPRConsent::isInternetConnectionAvailable() {
  return !_reachability || _reachability();
}

void GDPRConsent::WaitInternetConnection(std::function<void()> action) {
  StartCoroutine(WaitRoutine(std::move(action)));
}

engine::Routine GDPRConsent::WaitRoutine(std::function<void()> action) {
  Log("###GDPRConsent: Start waiting for internet connection");
  // Tested before the first wait, so the action is not delayed when the network is already back.
  while (!isInternetConnectionAvailable()) {
    Log("###GDPRConsent: Check internet connection...");
    co_yield engine::WaitForSeconds{kNetworkPollSeconds};
  }
  Log("###GDPRConsent: Internet connection wait - OK!");
  action();
}

bool GDPRConsent::isAnalyticsEnabledLastTime() {
  const engine::PrefsStore* store = engine::PrefsStore::Current();
  // Without a store, or with no saved value, the answer is false.
  return store && store->GetInt(kAnalyticsLastTimeKey, 0) == 1;
}

void GDPRConsent::setAnalyticsEnabledLastTime(bool enabled) {
  if (engine::PrefsStore* store = engine::PrefsStore::Current())
    store->SetInt(kAnalyticsLastTimeKey, enabled ? 1 : 0);
}
