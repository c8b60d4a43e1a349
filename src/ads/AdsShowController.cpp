/*
 * Connects the game's ad requests to the ads manager. Awake builds the two interstitial triggers
 * from the scene settings and registers this object as the current AdsShow; Start then begins
 * their minimum times. Rewarded requests go to the manager, unless the debug switch answers them
 * at once.
 */
#include "ads/AdsShowController.h"

#include "ads/AdNetworksManager.h"

namespace AdNetworks {

// Copies the bases only: the copy's triggers start out default and get their settings in
// AwakeSingleton.
AdsShowController::AdsShowController(const AdsShowController& other)
    : SingletonMono<AdsShowController>(other), AdsShowControllerSettings(other), AdsShow(other) {}

void AdsShowController::AwakeSingleton() {
  _shopOpen = InterShower(shopOpen);
  _worldSwitch = InterShower(worldSwitch);
  AdsShow::Set(this);
}

void AdsShowController::Start() {
  _shopOpen.Initialize();
  _worldSwitch.Initialize();
}

void AdsShowController::OnDestroySingleton() {
  // Unregisters only itself, so an AdsShow that has been set since stays current.
  if (&AdsShow::Current() == this) AdsShow::Set(nullptr);
}

bool AdsShowController::RewardedVideoLoaded() const {
  if (debugRewards) return true;
  const AdNetworksManager* manager = AdNetworksManager::TryInstance();
  return manager && manager->RewardedVideoLoaded("");
}

void AdsShowController::ShowRewardedVideo(RewardResult onRewarded) const {
  if (debugRewards) {
    if (onRewarded) onRewarded(true);
    return;
  }
  AdNetworksManager* manager = AdNetworksManager::TryInstance();
  if (!manager || !manager->IsInitialized()) {
    // The manager would drop the request unanswered: the caller hears that nothing was earned.
    AdNetworksManager::Log("Rewarded video asked for before the ads are up: no reward");
    if (onRewarded) onRewarded(false);
    return;
  }
  manager->ShowRewardedVideo(std::move(onRewarded), "", false, "", {});
}

}  // namespace AdNetworks
