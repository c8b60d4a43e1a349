/*
 * Loads and shows an interstitial through the ad SDK and turns the SDK's events into calls on the
 * base unit. The SDK's initialized event triggers a load, a show triggers the manager's pause
 * first, and the hidden event ends the show with _OnClosed. tstamp links show and close so that
 * the time between them can be logged.
 */
#include "ads/MaxAdsInterstitialAdUnit.h"

#include "ads/AdNetworksHelper.h"
#include "ads/AdNetworksManager.h"
#include "ads/AdText.h"
#include "ads/Placements.h"
#include "platform/sdk/ads/AdSdk.h"

namespace AdNetworks {

void MaxAdsInterstitialAdUnit::Initialize(bool consent, AdNetworksManager* caller) {
  _unitName = "interstitial";
  InterstitialAdUnit::Initialize(consent, caller);
  // ConcernsUnit finds an empty identifier in every id, so such a unit must not listen.
  if (!identifier.empty()) SubscribeEvents();
}

void MaxAdsInterstitialAdUnit::Load() {
  if (!isCanLoad()) return;
  AdUnit::Load();
  Log("LOAD Inter max");
  // The identifier is copied into the action, which therefore does not need the unit to be alive
  // when it runs.
  if (AdNetworksHelper* h = helper())
    h->ActionDelayedMaxDepends(
        [id = identifier] { adsdk::AdSdk::Instance().LoadInterstitial(id); });
}

void MaxAdsInterstitialAdUnit::_ShowAds() {
  _OnAdsShowTrigger();
  if (AdNetworksManager* manager = _caller()) manager->TriggerPauseForAds();
  tstamp = GameTime();
  const std::string placement = Placements::Get();
  Log("Show with placements: " + placement);
  adsdk::AdSdk::Instance().ShowInterstitial(identifier, placement);
}

void MaxAdsInterstitialAdUnit::SubscribeEvents() {
  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  _events.Add(sdk.OnSdkInitialized, [this] { Load(); });
  _events.Add(sdk.OnInterstitialLoaded, [this](const std::string& id) {
    if (ConcernsUnit(id, identifier)) OnLoaded();
  });
  _events.Add(sdk.OnInterstitialLoadFailed, [this](const std::string& id, int) {
    if (ConcernsUnit(id, identifier)) OnLoadingFailed();
  });
  _events.Add(sdk.OnInterstitialDisplayFailed, [this](const std::string& id, int) {
    if (ConcernsUnit(id, identifier)) OnShowFailed();
  });
  _events.Add(sdk.OnInterstitialClicked, [this](const std::string& id) {
    if (ConcernsUnit(id, identifier)) CountClick();
  });
  _events.Add(sdk.OnInterstitialHidden,
              [this](const std::string& id) { OnInterstitialHidden(id); });
}

void MaxAdsInterstitialAdUnit::OnInterstitialHidden(const std::string& adUnitId) {
  if (!ConcernsUnit(adUnitId, identifier)) return;
  const float t = GameTime();
  // A show requested at 100 and hidden at 130 logs a delay of 30; after that tstamp holds the
  // closing time until the next show.
  Log("@@@ HIDDEN ADS AT " + NumberText(t) + " DELAY " + NumberText(t - tstamp));
  tstamp = t;
  _OnClosed();
}

void MaxAdsInterstitialAdUnit::Dispose() {
  UnsubscribeEvents();
  AdUnit::Dispose();
}

}  // namespace AdNetworks
