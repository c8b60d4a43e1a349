/*
 * Runs a banner through the ad SDK. Load drops the banner held so far and asks for a new one, the
 * SDK's events come back through handlers that lead to OnLoaded, OnLoadingFailed and CountClick,
 * and _ShowAds hands over the current placement before showing. _isBannerCreated ties the steps
 * together: it decides whether there is a banner to destroy and whether a delayed creation still
 * goes ahead.
 */
#include "ads/MaxAdsBannerUnit.h"

#include "ads/AdNetworksHelper.h"
#include "ads/Placements.h"

namespace AdNetworks {

adsdk::BannerPosition MaxAdsBannerUnit::ConvertPosition(Position pos) {
  return pos == Position::Top ? adsdk::BannerPosition::TopCenter
                              : adsdk::BannerPosition::BottomCenter;
}

void MaxAdsBannerUnit::Initialize(bool consent, AdNetworksManager* caller) {
  _unitName = "banner";
  // An empty identifier is contained in every event id, so ConcernsUnit would take the events of
  // other units for this one's.
  if (identifier.empty()) return;
  BannerAdUnit::Initialize(consent, caller);
  SubscribeEvents();
  isInitialized = true;
}

void MaxAdsBannerUnit::Load() {
  const LoadStatus status = loadStatus();
  // Any status but none and failed leaves the present banner alone.
  if (status != LoadStatus::none && status != LoadStatus::failed) return;
  _BannerDestroy();
  _BannerCreate();
}

void MaxAdsBannerUnit::_BannerDestroy() {
  if (_isBannerCreated) {
    adsdk::AdSdk::Instance().DestroyBanner(identifier);
    _isBannerCreated = false;
  }
  SetLoadStatus(LoadStatus::none);
}

void MaxAdsBannerUnit::_BannerCreate() {
  if (_isBannerCreated || !isCanLoad()) return;
  AdNetworksHelper* h = helper();
  if (!h) return;
  // The weak pointer lets the unit die while the action waits. The flag the action tests is set
  // further down, after the action is handed over, so the action has to run later than this call.
  h->ActionDelayedMaxDepends([self = weak_from_this()] {
    auto unit = std::static_pointer_cast<MaxAdsBannerUnit>(self.lock());
    if (!unit || !unit->_isBannerCreated) return;  // disposed or destroyed meanwhile
    adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
    sdk.CreateBanner(unit->identifier, unit->position());
    sdk.SetBannerWidth(unit->identifier, kBannerWidth);
  });
  SetLoadStatus(LoadStatus::loading);
  _isBannerCreated = true;
}

void MaxAdsBannerUnit::_ShowAds() {
  BannerAdUnit::_ShowAds();
  const std::string placement = Placements::Get();
  Log("Show with placements: " + placement);
  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  sdk.SetBannerPlacement(identifier, placement);
  Log("Show banner");
  sdk.ShowBanner(identifier);
}

void MaxAdsBannerUnit::Hide() {
  if (identifier.empty()) return;
  BannerAdUnit::Hide();
  adsdk::AdSdk::Instance().HideBanner(identifier);
}

void MaxAdsBannerUnit::_AdsNotShowedHandler() {
  Log("not showed!");
}

void MaxAdsBannerUnit::SubscribeEvents() {
  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  _events.Add(sdk.OnBannerLoaded, [this](const std::string& id) { OnBannerAdLoadedEvent(id); });
  _events.Add(sdk.OnBannerLoadFailed,
              [this](const std::string& id, int code) { OnBannerAdLoadFailedEvent(id, code); });
  _events.Add(sdk.OnBannerClicked, [this](const std::string& id) { OnBannerAdClickedEvent(id); });
}

void MaxAdsBannerUnit::OnBannerAdLoadedEvent(const std::string& id) {
  if (ConcernsUnit(id, identifier)) OnLoaded();
}

void MaxAdsBannerUnit::OnBannerAdLoadFailedEvent(const std::string& id, int /*errorCode*/) {
  if (ConcernsUnit(id, identifier)) OnLoadingFailed();
}

void MaxAdsBannerUnit::OnBannerAdClickedEvent(const std::string& id) {
  if (ConcernsUnit(id, identifier)) CountClick();
}

void MaxAdsBannerUnit::Dispose() {
  AdUnit::Dispose();
  if (identifier.empty()) return;
  // The handlers hold a raw this, so they end before the unit goes.
  UnsubscribeEvents();
  adsdk::AdSdk::Instance().DestroyBanner(identifier);
  _isBannerCreated = false;
}

}  // namespace AdNetworks
