#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/sdk/ads/AdSdkSettings.h"

namespace adsdk {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

// Error codes carried by the failure events.
enum class AdError : int {
  NoFill = 204,
  NetworkTimeout = -1001,
  DisplayFailed = -23,
  AlreadyShowing = -24,
  NotReady = -25,
};

// "banner", "interstitial" or "rewarded".
const char* AdFormatName(AdFormat format);

// The full-screen ad in front of the game, while one shows.
struct FullscreenAd {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  std::string placement;
  double secondsShown = 0;
  double durationSeconds = 0;
};

struct BannerState {
  bool created = false;
  bool shown = false;
  bool loaded = false;  // its house ad has filled
  BannerPosition position = BannerPosition::BottomCenter;
  int width = 0;
  std::string placement;
};

// A stand-in for the phone's ad-mediation SDK: the same calls and events, served by "house ads" of
// our own. Loads complete after a latency with a fill outcome drawn from the one seeded generator;
// a full-screen ad stays in front until the player (window) or the automation answers it. All
// events are raised on the main thread from Step(), never from inside a call.
class AdSdk {
 public:
  static AdSdk& Instance();

  // Starts the SDK afresh: no ads, no banners, nothing initialised, the generator seeded.
  void Configure(const AdSdkSettings& settings, uint32_t seed);
  AdSdkSettings& settings() { return _settings; }

  // The SDK key is kept, never logged; consent is remembered for the ads it serves.
  void Initialize(const std::string& sdkKey, bool hasUserConsent);
  bool IsInitialized() const { return _initialized; }
  bool hasUserConsent() const { return _hasUserConsent; }

  void LoadInterstitial(const std::string& adUnitId);
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement);
  void LoadRewardedAd(const std::string& adUnitId);
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement);
  bool IsReady(const std::string& adUnitId) const;

  void CreateBanner(const std::string& adUnitId, BannerPosition position);
  void SetBannerWidth(const std::string& adUnitId, int width);
  void SetBannerPlacement(const std::string& adUnitId, const std::string& placement);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void DestroyBanner(const std::string& adUnitId);

  // Advances pending loads and the ad in front by dt seconds of real time; raises due events.
  void Step(double realDt);

  // The player's or the automation's answers to the ad in front. False when none is in front.
  bool WatchToEnd();  // rewarded: reward then hidden; interstitial: hidden
  bool CloseEarly();  // hidden without a reward
  bool Click();

  const FullscreenAd* AdInFront() const;
  const BannerState* Banner(const std::string& adUnitId) const;
  std::vector<std::string> BannerIds() const;

  engine::Event<> OnSdkInitialized;
  engine::Event<std::string> OnInterstitialLoaded, OnInterstitialDisplayed, OnInterstitialClicked,
      OnInterstitialHidden;
  engine::Event<std::string, int> OnInterstitialLoadFailed, OnInterstitialDisplayFailed;
  engine::Event<std::string> OnRewardedLoaded, OnRewardedDisplayed, OnRewardedClicked,
      OnRewardedHidden;
  engine::Event<std::string, int> OnRewardedLoadFailed, OnRewardedDisplayFailed;
  engine::Event<std::string, std::string, int> OnRewardedReceivedReward;  // id, label, amount
  engine::Event<std::string> OnBannerLoaded, OnBannerClicked, OnBannerExpanded, OnBannerCollapsed;
  engine::Event<std::string, int> OnBannerLoadFailed;

 private:
  // One ad-unit id's ad: asked for, loading until its answer is due, then ready or not.
  struct Slot {
    AdFormat format = AdFormat::Interstitial;
    bool loading = false;
    bool ready = false;
    bool fills = false;
    double secondsToAnswer = 0;
  };

  void Load(const std::string& adUnitId, AdFormat format);
  void Show(const std::string& adUnitId, const std::string& placement, AdFormat format);
  void Answer(const std::string& adUnitId, Slot& slot);
  void Hide(bool giveReward);
  BannerState* FindBanner(const std::string& adUnitId, const char* call);
  bool DrawFill();
  double DurationOf(AdFormat format) const;
  void Queue(std::function<void()> event) { _queued.push_back(std::move(event)); }
  void RaiseQueued();

  AdSdkSettings _settings;
  std::mt19937 _random;
  bool _initialized = false;
  bool _hasUserConsent = false;
  std::string _sdkKey;
  std::map<std::string, Slot> _slots;
  std::map<std::string, BannerState> _banners;
  std::optional<FullscreenAd> _front;
  std::vector<std::function<void()>> _queued;
};

}  // namespace adsdk
