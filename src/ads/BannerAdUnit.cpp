/*
 * Gives the base ad unit a banner's behaviour: an optional show straight after initialisation, a
 * way to hide, and a manager overlay that is switched on before the show is reported.
 */
#include "ads/BannerAdUnit.h"

#include "ads/AdNetworksManager.h"
#include "ads/AdText.h"

namespace AdNetworks {

void BannerAdUnit::Initialize(bool consent, AdNetworksManager* caller) {
  _unitType = AdUnitType::banner;
  AdUnit::Initialize(consent, caller);
  if (!isShowOnLoad) return;
  Log("Show banner on load");
  Show(true);
}

void BannerAdUnit::Hide() {
  Log("Hide    " + NumberText(GameTime()));
  _timeShowWait = GameTime();
  // Any other status is kept, so hiding a banner that is not up does not mark it as loaded.
  if (loadStatus() == LoadStatus::showing) SetLoadStatus(LoadStatus::loaded);
  _isNeedToShow = false;
}

void BannerAdUnit::_ShowAds() {
  AdNetworksManager* manager = _caller();
  if (manager && manager->isShowBannerOverlay) manager->set_showBannerOverlayNow(true);
  _OnAdsShowTrigger();
}

}  // namespace AdNetworks
