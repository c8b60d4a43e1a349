/*
 * Keeps one BannerState per ad unit id in _banners, while the banner's ad sits in _slots under the
 * same id. CreateBanner has to come first: the setters, show, hide and destroy look the banner up
 * through FindBanner and do nothing but warn when it is missing. Creating and destroying touch
 * both containers, so an old ad does not outlive its view.
 */
#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdSdk.h"

namespace adsdk {

// A banner view loads its house ad when it is created, like the SDK's auto-loading banners.
void AdSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  if (_banners.contains(adUnitId))
    engine::Log::Warning("AdSdk: banner " + adUnitId + " created again: the old view is replaced");
  // The state is replaced whole, so a width, placement or shown flag set on the old view is lost.
  _banners[adUnitId] = BannerState{.created = true, .position = position};
  _slots.erase(adUnitId);
  Load(adUnitId, AdFormat::Banner);
}

void AdSdk::SetBannerWidth(const std::string& adUnitId, int width) {
  if (BannerState* banner = FindBanner(adUnitId, "width")) banner->width = width;
}

void AdSdk::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
  if (BannerState* banner = FindBanner(adUnitId, "placement")) banner->placement = placement;
}

void AdSdk::ShowBanner(const std::string& adUnitId) {
  if (BannerState* banner = FindBanner(adUnitId, "show")) banner->shown = true;
}

void AdSdk::HideBanner(const std::string& adUnitId) {
  if (BannerState* banner = FindBanner(adUnitId, "hide")) banner->shown = false;
}

void AdSdk::DestroyBanner(const std::string& adUnitId) {
  if (!FindBanner(adUnitId, "destroy")) return;
  _banners.erase(adUnitId);
  _slots.erase(adUnitId);
}

const BannerState* AdSdk::Banner(const std::string& adUnitId) const {
  // Unlike FindBanner this lookup is silent. The pointer leads into _banners and dangles once
  // DestroyBanner erases the entry.
  auto it = _banners.find(adUnitId);
  return it == _banners.end() ? nullptr : &it->second;
}

std::vector<std::string> AdSdk::BannerIds() const {
  std::vector<std::string> ids;
  for (const auto& entry : _banners) ids.push_back(entry.first);
  return ids;
}

BannerState* AdSdk::FindBanner(const std::string& adUnitId, const char* call) {
  auto it = _banners.find(adUnitId);
  if (it != _banners.end()) return &it->second;
  // With call "show" and id "b1" this reads "AdSdk: banner show ignored: no banner b1".
  engine::Log::Warning("AdSdk: banner " + std::string(call) + " ignored: no banner " + adUnitId);
  return nullptr;
}

}  // namespace adsdk
