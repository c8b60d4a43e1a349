#pragma once

#include <functional>
#include <string>

#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

struct GDPRConsentSettings {
  bool isLog = true;
  // The ad-publisher identifier handed to the consent plug-in; never logged. Blank: the built-in
  // one.
  std::string publisherID;
};

// Asks the consent plug-in for the player's privacy choice, once per launch, and hands the two
// answers on: the advertising answer starts advertising, the analytics answer releases the
// consent-gated analytics and switches the usage analytics. Asked 0.1 s (real time) after the
// start, and again every 5 s while no advertising answer has come, at most once per period of
// focus.
class GDPRConsent : public SingletonMono<GDPRConsent>, public GDPRConsentSettings {
 public:
  static constexpr const char* PUBLISHER_ID_DEFAULT = "pub-4718203956128843";
  static constexpr const char* kAnalyticsLastTimeKey = "_isAnalyticsEnabledLastTime";
  static constexpr float kFirstAskSeconds = 0.1f;
  static constexpr float kReAskSeconds = 5.f;
  static constexpr float kNetworkPollSeconds = 5.f;

  using Reachability = std::function<bool()>;

  GDPRConsent() = default;
  GDPRConsent(const GDPRConsent& other)
      : SingletonMono<GDPRConsent>(other), GDPRConsentSettings(other) {}

  engine::Event<bool> onAdsConsent;
  engine::Event<bool> onAnalyticsConsent;
  static inline engine::Event<bool> OnAdsConsent;
  static inline engine::Event<bool> OnAnalyticsConsent;

  bool _isConsentAdsSet() const { return _adsSet; }
  bool _isConsentAds() const { return _ads; }
  bool _isConsentAnalyticsSet() const { return _analyticsSet; }
  bool _isConsentAnalytics() const { return _analytics; }

  // The answers, as the plug-in sends them: "true" in any letter case is consent.
  void submitUserConsentAnalytics(const std::string& value);
  void submitUserConsentAds(const std::string& value);

  // The player wants to choose again: the plug-in forgets the choice and asks now; the new
  // answers are handed on as the first ones were.
  void AskAgain();

  // Whether the network is reachable: the answer set with SetReachability (reachable without).
  static bool isInternetConnectionAvailable();
  static void SetReachability(Reachability reachability) {
    _reachability = std::move(reachability);
  }
  // Runs the action once the network is reachable, testing every 5 s of game time.
  void WaitInternetConnection(std::function<void()> action);

  static bool isAnalyticsEnabledLastTime();
  static void setAnalyticsEnabledLastTime(bool enabled);

  // Whether the plug-in may be asked now (once per period of focus).
  static bool isAllowGet() { return _isAllowGet; }

  void Start() override;
  void OnApplicationFocus(bool focus) override;

 protected:
  void AwakeSingleton() override;

 private:
  void Log(const std::string& msg) const;
  void GetConsent();
  void AskNow();
  void Ask();
  engine::Routine Delayed(std::function<void()> action, float seconds);
  engine::Routine ReGet();
  engine::Routine WaitRoutine(std::function<void()> action);

  static inline bool _isFocus = true;
  static inline bool _isAllowGet = true;
  static inline Reachability _reachability;

  bool _adsSet = false, _ads = false, _analyticsSet = false, _analytics = false;
};
