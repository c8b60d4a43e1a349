/*
 * Takes snapshots of the advertising state as JSON, reading it without changing it. The ad in
 * front and the banner come from the ad SDK, while the units and intervals come from the game's
 * own ad layer. Each function copes with an absent source in its own way: null for the ad and the
 * banner, an empty array for the units, zero counters for the intervals.
 */
#include "game/AdStateDump.h"

#include "ads/AdNetworksManager.h"
#include "ads/AdsIntervals.h"
#include "ads/AdsShowController.h"
#include "platform/sdk/ads/AdSdk.h"

namespace {

nlohmann::ordered_json DumpUnit(const AdNetworks::AdUnit& unit) {
  return nlohmann::ordered_json{
      {"kind", unit.unitName()},     {"name", unit.name()},
      {"id", unit.identifier},       {"status", AdNetworks::LoadStatusName(unit.loadStatus())},
      {"shows", unit.counterShow()}, {"clicks", unit.counterClick()}};
}

}  // namespace

nlohmann::ordered_json DumpAdInFront() {
  const adsdk::FullscreenAd* ad = adsdk::AdSdk::Instance().AdInFront();
  if (!ad) return nullptr;
  return nlohmann::ordered_json{{"kind", adsdk::AdFormatName(ad->format)},
                                {"unitId", ad->adUnitId},
                                {"placement", ad->placement},
                                {"secondsShown", ad->secondsShown}};
}

nlohmann::ordered_json DumpBanner() {
  const adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  const adsdk::BannerState* chosen = nullptr;
  for (const std::string& id : sdk.BannerIds()) {
    const adsdk::BannerState* banner = sdk.Banner(id);
    // The first banner found is taken and gives way only while it is hidden and another is shown.
    // With the first hidden and the next two shown, the second is reported.
    if (banner && (!chosen || (banner->shown && !chosen->shown))) chosen = banner;
  }
  if (!chosen) return nullptr;
  // Every position other than TopCenter is reported as bottom.
  const bool top = chosen->position == adsdk::BannerPosition::TopCenter;
  return nlohmann::ordered_json{{"shown", chosen->shown}, {"position", top ? "top" : "bottom"}};
}

nlohmann::ordered_json DumpAdUnits() {
  nlohmann::ordered_json units = nlohmann::ordered_json::array();
  const AdNetworks::AdNetworksManager* manager = AdNetworks::AdNetworksManager::TryInstance();
  // Only the units of the settings now in use are listed: banners first, then interstitials, then
  // rewarded videos.
  AdNetworks::AdsSettings* settings = manager ? manager->adUnitsCurrent() : nullptr;
  if (!settings) return units;
  auto add = [&](const AdNetworks::AdUnit& unit) { units.push_back(DumpUnit(unit)); };
  settings->bannerUnits().ForEach(add);
  settings->interstitialUnits().ForEach(add);
  settings->rewardedVideoUnits().ForEach(add);
  return units;
}

nlohmann::ordered_json DumpAdIntervals() {
  // The interval values are static and reported even without a show controller; only the two
  // counters need it.
  const AdNetworks::AdsShowController* shows = AdNetworks::AdsShowController::TryInstance();
  return nlohmann::ordered_json{
      {"secondsAfterLastAds", AdNetworks::AdsIntervals::secondsAfterLastAds()},
      {"showedOnce", AdNetworks::AdsIntervals::isShowedOnce()},
      {"shopOpens", shows ? shows->shopOpenShower().opensCounter() : 0},
      {"worldSwitches", shows ? shows->worldSwitchShower().opensCounter() : 0}};
}
