#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdNetworksHelper.h"
#include "ads/AdPrefs.h"
#include "ads/AdsSettings.h"
#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace AdNetworks {

class TessalyMainThreadDispatcher;

struct AdNetworksManagerSettings {
  std::string googleAppId;
  // Handed to the SDK before it starts; never written to the log or shown.
  std::string maxSdkKey =
      "Z6ZXMrFhQKTudcX7CTxnovtWCNwNQvboUuH_1PeOpJFjVaC7QZEg0mhAcoPPB9uIhS4eJwlU9zdIG-Aot-Gv-0";
  AdsSettingsData settingsDefault;
  bool autoInitialize = true;             // start by itself, with consent, when set up
  bool isShowBannerOverlay = true;        // a dark overlay marks the banner area
  bool isShowBannerOverlayAlways = true;  // ... also while no banner shows
  bool _isLog = true;
  bool isMaxDebugging = false;
};

// The advertising layer's one manager: it holds the ad settings in use, starts the SDK (consent
// first, then key and start), initialises the units once the SDK is ready, and offers the show
// API to the rest of the game.
class AdNetworksManager : public SingletonMono<AdNetworksManager>,
                          public AdNetworksManagerSettings {
 public:
  using Action = std::function<void()>;
  using RewardResult = std::function<void(bool)>;
  using OverlayBuilder = std::function<void(engine::GameObject& overlay)>;
  static constexpr std::string_view adsEnabledPlayerPrefString = AdPrefs::kAdsEnabledKey;

  AdNetworksManager() = default;
  AdNetworksManager(const AdNetworksManager& other);

  void Start() override;

  void ShowInterstitial() { _ShowInterstitial({}, "", false); }
  void ShowInterstitial(const std::string& identifier) { _ShowInterstitial({}, identifier, false); }
  void ShowInterstitial(Action onAdClosed) { _ShowInterstitial(std::move(onAdClosed), "", false); }
  void ShowInterstitial(Action onAdClosed, const std::string& identifier) {
    _ShowInterstitial(std::move(onAdClosed), identifier, false);
  }
  void ShowInterstitial(bool isForced, const std::string& identifier) {
    _ShowInterstitial({}, identifier, isForced);
  }
  void ShowInterstitial(bool isForced, Action onAdClosed) {
    _ShowInterstitial(std::move(onAdClosed), "", isForced);
  }
  // `placement` is not used: the SDK adapters label every show.
  void ShowRewardedVideo(RewardResult onRewardVideoWatched, const std::string& identifier,
                         bool isForced, const std::string& placement, Action onShowingError);
  bool RewardedVideoLoaded(const std::string& name) const { return IsRewardedVideoReady(name); }
  bool IsRewardedVideoReady(const std::string& identifier) const;
  bool IsInterstitialLoaded(const std::string& identifier) const;
  bool IsShowingInterstitial() const;
  bool IsShowingRewardedVideo() const;
  void ShowBanner(const std::string& unitName, const std::string& placement, bool isForced);
  void HideBanner();
  bool IsBannerShowing() const;

  MaxAdsBannerUnit* GetBanner(const std::string& name) const;
  MaxAdsInterstitialAdUnit* GetInterstitial(const std::string& name) const;
  MaxAdsRewardedAdUnit* GetRewardedVideo(const std::string& name) const;
  MaxAdsBannerUnit* banner() const { return GetBanner(""); }
  MaxAdsInterstitialAdUnit* interstitial() const { return GetInterstitial(""); }
  MaxAdsRewardedAdUnit* rewardedVideo() const { return GetRewardedVideo(""); }

  bool AdsEnabled() const { return AdPrefs::AdsEnabled(); }
  void setAdsEnabled(bool enabled) { AdPrefs::SetInt(adsEnabledPlayerPrefString, enabled ? 1 : 0); }
  void DisableAds() { setAdsEnabled(false); }
  bool isBlockLoading() const { return _isNotReadyDebug; }
  void setBlockLoading(bool block);

  void TriggerPauseForAds();
  // Raised just before a full-screen ad shows.
  engine::Event<> onPauseForAds;

  void Initialize(bool consent) { Initialize(SettingsDefault(), consent); }
  void Initialize(std::shared_ptr<AdsSettings> settings, bool consent);
  void Reset();

  bool IsInitialized() const { return _isInitialized; }
  float secondsAfterInit() const;
  AdsSettings* adUnitsCurrent() const { return _adsSettingsToUse.get(); }
  const std::shared_ptr<AdsSettings>& SettingsDefault();
  AdNetworksHelper& helper() { return _helper; }
  bool isLog() const { return _isLog; }
  bool IsShowBannerOverlayAlways() const { return isShowBannerOverlayAlways; }
  TessalyMainThreadDispatcher* mainThreadDispatcher();

  bool showBannerOverlayNow() const;
  void set_showBannerOverlayNow(bool show);
  void SetBannerOverlay(bool isBannerShowing);
  // What a new banner overlay object gets (its look); none leaves the object empty.
  static void SetOverlayBuilder(OverlayBuilder builder) { _overlayBuilder = std::move(builder); }

  static void Log(const std::string& msg);

 protected:
  void AwakeSingleton() override;
  void OnDestroySingleton() override;

 private:
  void _ShowInterstitial(Action onAdClosed, const std::string& identifier, bool isForced);
  void SetUpAdBreak(const AdUnitDelayed& unit) const;
  void OnMaxSdkInitialized();
  void InitializeUnits();
  engine::Routine ConsentRoutine();
  engine::Routine StartRoutine();
  engine::Routine ShowBannerAfterInit(std::string unitName, std::string placement, bool isForced);

  std::shared_ptr<AdsSettings> _settingsDefault;
  std::shared_ptr<AdsSettings> _adsSettingsToUse;
  bool _isInitialized = false;
  AdNetworksHelper _helper{*this};
  engine::Ref<TessalyMainThreadDispatcher> _mainThreadDispatcher;
  engine::Ref<engine::GameObject> _bannerOverlay;
  bool _isNotReadyDebug = false;
  bool _gdprConcent = false;
  bool _sdkConsent = false;  // the consent handed to the SDK
  bool _isMaxInitSubscribed = false;
  engine::Subscription _sdkInitialized;
  float _initTime = 0;
  static inline bool _isLogging = false;
  static inline OverlayBuilder _overlayBuilder;
};

}  // namespace AdNetworks
