/*
 * Brings up the ad SDK and its units, then routes requests to show, hide or query ads to the unit
 * of the given name. Initialize stores the settings and consent and starts two coroutines; the
 * SDK's initialised event then leads, after a short delay, to InitializeUnits, which sets
 * _isInitialized. Until that flag is set, unit lookups give null, interstitial and rewarded
 * requests are dropped, and banner requests wait. The settings in use are shared by these steps
 * and are disposed of when replaced or when the manager is destroyed.
 */
#include "ads/AdNetworksManager.h"

#include "ads/AdBreakScreen.h"
#include "ads/AdText.h"
#include "ads/Placements.h"
#include "kit/TessalyMainThreadDispatcher.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/ads/AdSdk.h"

namespace AdNetworks {

namespace {
constexpr float kUnitsInitDelay = 0.1f;
// Must stay above the single frame ConsentRoutine waits, so that _sdkConsent is set before the SDK
// is initialised with it.
constexpr int kStartFrames = 3;
}  // namespace

// Copies the singleton base and the settings only; run-time state is not taken from the other
// manager.
AdNetworksManager::AdNetworksManager(const AdNetworksManager& other)
    : SingletonMono<AdNetworksManager>(other), AdNetworksManagerSettings(other) {}

void AdNetworksManager::Log(const std::string& msg) {
  if (_isLogging) engine::Log::Info("### [ADS]: " + msg);
}

void AdNetworksManager::AwakeSingleton() {
  // Set before the first Log call, which would otherwise not follow the configured switch.
  _isLogging = _isLog;
  Log("AdNetworksManager set up");
  mainThreadDispatcher();  // the scene's one dispatcher lives on the manager
  if (autoInitialize && !_isInitialized) Initialize(SettingsDefault(), true);
  if (isShowBannerOverlay && isShowBannerOverlayAlways) set_showBannerOverlayNow(true);
}

void AdNetworksManager::Start() {
  Placements::RetrievePlacements();
}

void AdNetworksManager::OnDestroySingleton() {
  if (_adsSettingsToUse) _adsSettingsToUse->Dispose();
  _adsSettingsToUse.reset();
}

// Made from the configured defaults on first use; later calls return the same object.
const std::shared_ptr<AdsSettings>& AdNetworksManager::SettingsDefault() {
  if (!_settingsDefault) _settingsDefault = std::make_shared<AdsSettings>(settingsDefault);
  return _settingsDefault;
}

void AdNetworksManager::Initialize(std::shared_ptr<AdsSettings> settings, bool consent) {
  if (!settings) settings = SettingsDefault();
  Log("INIT");
  Log("INIT   " + settings->bannerUnits().adUnit().identifier + "  " + BoolText(consent));
  // The old units are hidden and disposed of while the manager still refers to them, before the
  // new settings take their place.
  if (_adsSettingsToUse) Reset();
  _adsSettingsToUse = std::move(settings);
  _gdprConcent = consent;
  StartCoroutine(ConsentRoutine());
  StartCoroutine(StartRoutine());
}

engine::Routine AdNetworksManager::ConsentRoutine() {
  co_yield engine::NextFrame{};
  Log("INIT set consent");
  _sdkConsent = _gdprConcent;
}

engine::Routine AdNetworksManager::StartRoutine() {
  for (int i = 0; i < kStartFrames; ++i) co_yield engine::NextFrame{};
  Log("INIT 1");
  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  // Initialize may run again, and a second listener would make one SDK event initialise the units
  // twice.
  if (!_isMaxInitSubscribed) {
    Log("INIT sub to max init event");
    _sdkInitialized = sdk.OnSdkInitialized.Listen([this] { OnMaxSdkInitialized(); });
    _isMaxInitSubscribed = true;
    Log("INIT 2");
  }
  Log("INIT max init sdk");
  sdk.Initialize(maxSdkKey, _sdkConsent);
}

void AdNetworksManager::OnMaxSdkInitialized() {
  // The stand-in SDK asks for no consent of its own.
  Log("MaxSdk initialized! Consent: NotApplicable Init AdUnits!");
  // The delay is in real time, so a paused game does not hold it up.
  _helper.ActionDelayed([this] { InitializeUnits(); }, kUnitsInitDelay);
}

void AdNetworksManager::InitializeUnits() {
  // Set before the units are initialised, so lookups made in the course of that already find them.
  // The time taken next is what secondsAfterInit counts from.
  _isInitialized = true;
  _initTime = engine::Time::time();
  if (isMaxDebugging) Log("Mediation debugger: the stand-in SDK has none");
  Log("AdUnits Inited!");
  if (_adsSettingsToUse) _adsSettingsToUse->Initialize(_gdprConcent, this);
}

void AdNetworksManager::Reset() {
  Log("Reset");
  // Comes first because HideBanner needs the settings that are dropped below.
  HideBanner();
  if (_adsSettingsToUse) _adsSettingsToUse->Dispose();
  _adsSettingsToUse.reset();
}

float AdNetworksManager::secondsAfterInit() const {
  return engine::Time::time() - _initTime;
}

void AdNetworksManager::setBlockLoading(bool block) {
  _isNotReadyDebug = block;
  if (_adsSettingsToUse) _adsSettingsToUse->setNotReadyDebug(block);
}

void AdNetworksManager::TriggerPauseForAds() {
  Log("Trigger paause for ads");
  if (onPauseForAds.empty()) return;
  Log("Triggered paause for ads OK");
  onPauseForAds.Raise();
}

TessalyMainThreadDispatcher* AdNetworksManager::mainThreadDispatcher() {
  if (_mainThreadDispatcher) return _mainThreadDispatcher.get();
  // Reuses a dispatcher already on this object and adds one only if none is found; the result is
  // cached for later calls.
  TessalyMainThreadDispatcher* found = gameObject()->GetComponent<TessalyMainThreadDispatcher>();
  _mainThreadDispatcher = found ? found : gameObject()->AddComponent<TessalyMainThreadDispatcher>();
  return _mainThreadDispatcher.get();
}

// Null before initialisation or without settings. The pointer belongs to the settings in use, so
// look it up again after Initialize instead of keeping it.
MaxAdsBannerUnit* AdNetworksManager::GetBanner(const std::string& name) const {
  if (!_isInitialized || !_adsSettingsToUse) return nullptr;
  return &_adsSettingsToUse->bannerUnits().GetAdUnit(name);
}

MaxAdsInterstitialAdUnit* AdNetworksManager::GetInterstitial(const std::string& name) const {
  if (!_isInitialized || !_adsSettingsToUse) return nullptr;
  return &_adsSettingsToUse->interstitialUnits().GetAdUnit(name);
}

MaxAdsRewardedAdUnit* AdNetworksManager::GetRewardedVideo(const std::string& name) const {
  if (!_isInitialized || !_adsSettingsToUse) return nullptr;
  return &_adsSettingsToUse->rewardedVideoUnits().GetAdUnit(name);
}

bool AdNetworksManager::IsRewardedVideoReady(const std::string& identifier) const {
  const MaxAdsRewardedAdUnit* unit = GetRewardedVideo(identifier);
  return unit && unit->IsLoaded();
}

bool AdNetworksManager::IsInterstitialLoaded(const std::string& identifier) const {
  const MaxAdsInterstitialAdUnit* unit = GetInterstitial(identifier);
  // The debug block makes a loaded interstitial count as not loaded.
  return unit && unit->loadStatus() == LoadStatus::loaded && !unit->isNotReadyDebug;
}

bool AdNetworksManager::IsShowingInterstitial() const {
  return _isInitialized && _adsSettingsToUse && _adsSettingsToUse->interstitialUnits().isShowing();
}

bool AdNetworksManager::IsShowingRewardedVideo() const {
  return _adsSettingsToUse && _adsSettingsToUse->rewardedVideoUnits().isShowing();
}

bool AdNetworksManager::IsBannerShowing() const {
  return _isInitialized && _adsSettingsToUse && _adsSettingsToUse->bannerUnits().isShowing();
}

// The screen is shared by the units, so its break flag and timings are set anew from the unit
// about to show. Without an installed screen there is nothing to set.
void AdNetworksManager::SetUpAdBreak(const AdUnitDelayed& unit) const {
  AdBreakScreen* screen = AdBreakScreen::Current();
  if (!screen) return;
  screen->SetAdsBreak(unit.isShowAdBreakPopup());
  screen->SetTimings(unit.adsBreakingTimingsCurrent());
}

void AdNetworksManager::_ShowInterstitial(Action onAdClosed, const std::string& identifier,
                                          bool isForced) {
  Log("Show Interstitial ...");
  // On each of these early returns the ad is not shown and onAdClosed is not called.
  if (!AdsEnabled()) {
    Log("NoAds");
    return;
  }
  if (!_isInitialized) {
    Log("Not initialized!");
    return;
  }
  if (IsShowingRewardedVideo()) {
    Log("Not showing interstitial! (Rewarded is showing now!)");
    return;
  }
  MaxAdsInterstitialAdUnit* unit = GetInterstitial(identifier);
  if (!unit) return;
  // Must come before Show, which may already use the screen.
  SetUpAdBreak(*unit);
  unit->Show(std::move(onAdClosed), isForced, false);
}

// Unlike interstitials, rewarded videos are not subject to AdsEnabled, so a player with ads
// switched off can still ask for one.
void AdNetworksManager::ShowRewardedVideo(RewardResult onRewardVideoWatched,
                                          const std::string& identifier, bool isForced,
                                          const std::string& /*placement*/, Action onShowingError) {
  Log("Show RewardedVideo...");
  if (!_isInitialized) return;
  MaxAdsRewardedAdUnit* unit = GetRewardedVideo(identifier);
  if (!unit) return;
  SetUpAdBreak(*unit);
  // Set before Show, so an error raised while showing finds this request's callback.
  unit->SetOnErrorCallback(std::move(onShowingError));
  unit->Show(std::move(onRewardVideoWatched), isForced);
}

void AdNetworksManager::ShowBanner(const std::string& unitName, const std::string& placement,
                                   bool isForced) {
  Log("Show Banner (s) " + unitName + " " + placement + " " + NumberText(engine::Time::time()));
  if (!_isInitialized) {
    // An early request is kept, not dropped: the coroutine repeats the call once the units are
    // initialised. The placement is used only in the log.
    StartCoroutine(ShowBannerAfterInit(unitName, placement, isForced));
    return;
  }
  if (MaxAdsBannerUnit* unit = GetBanner(unitName)) unit->Show(isForced);
}

// Takes the strings by value because the caller's may be gone by the time a later frame resumes
// the coroutine.
engine::Routine AdNetworksManager::ShowBannerAfterInit(std::string unitName, std::string placement,
                                                       bool isForced) {
  Log("Waiting for init");
  while (!_isInitialized) co_yield engine::NextFrame{};
  Log("Show Banner after waitInit ");
  ShowBanner(unitName, placement, isForced);
}

void AdNetworksManager::HideBanner() {
  Log("Hide Banner ? " + BoolText(_isInitialized));
  if (!_isInitialized || !_adsSettingsToUse) return;
  // Hides every banner unit, whichever of them is showing; an overlay set to be always shown
  // stays.
  _adsSettingsToUse->bannerUnits().ForEach([](MaxAdsBannerUnit& unit) { unit.Hide(); });
  if (isShowBannerOverlay && !isShowBannerOverlayAlways) set_showBannerOverlayNow(false);
}

bool AdNetworksManager::showBannerOverlayNow() const {
  return _bannerOverlay && _bannerOverlay->activeSelf();
}

// The overlay is created and built on the first call, even one that hides it; later calls only
// switch it on or off.
void AdNetworksManager::set_showBannerOverlayNow(bool show) {
  if (!_bannerOverlay) {
    engine::GameObject* overlay =
        engine::Engine::Current()->CreateGameObject("BannerOverlay", gameObject());
    if (_overlayBuilder) _overlayBuilder(*overlay);
    _bannerOverlay = overlay;
  }
  _bannerOverlay->SetActive(show);
}

void AdNetworksManager::SetBannerOverlay(bool isBannerShowing) {
  // Banner changes reach the overlay only when it is enabled in the settings.
  if (isShowBannerOverlay) set_showBannerOverlayNow(isBannerShowing);
}

}  // namespace AdNetworks
