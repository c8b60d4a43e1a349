/*
 * Decides when a reported moment turns into an interstitial request. TryShow counts the moment,
 * then tests level, time and count against thresholds that are asked for again on each call.
 * Initialize has to run first, as it sets the moment from which the delay is measured.
 */
#include "ads/InterShower.h"

#include "ads/AdNetworksHelper.h"
#include "ads/AdNetworksManager.h"
#include "core/GameplayController.h"
#include "platform/engine/Log.h"

namespace AdNetworks {

void InterShower::Initialize() {
  _timeLashShowShop = AdNetworksHelper::UtcNow();
}

void InterShower::TryShow() {
  // Refused moments count too: with 4 required and the delay still running at the 4th, the 5th can
  // pass as soon as the time allows.
  ++_opensCounter;
  if (!IsAllowedByLevel() || !IsAllowedByTime() || _opensCounter < EveryOpensRemote()) return;
  _opensCounter = 0;
  _timeLashShowShop = AdNetworksHelper::UtcNow();
  if (AdNetworksManager* manager = AdNetworksManager::TryInstance())
    manager->ShowInterstitial(interNameToShow);
}

bool InterShower::IsAllowedByLevel() {
  // Once reached, the level is not looked up again by this trigger.
  if (_IsLevelPassed) return true;
  const GameplayController* gameplay =
      WorldControllerBase<GameplayController>::GetInstance(ofWorld);
  if (!gameplay) {
    engine::Log::Error("NO WORLD " + ofWorld);
    // A missing world does not block ads, but the pass is not remembered, so the next call looks
    // for the world again.
    return true;
  }
  if (gameplay->levelCurrent() < AllowFromLevelRemote()) return false;
  _IsLevelPassed = true;
  return true;
}

bool InterShower::IsAllowedByTime() const {
  return (AdNetworksHelper::UtcNow() - _timeLashShowShop).TotalSeconds() > ShopTimeDelayRemote();
}

int InterShower::AllowFromLevelRemote() const {
  return AdNetworksHelper::GetRemoteInt(keyRemoteAllowFromLevel, allowFromLevel);
}

int InterShower::EveryOpensRemote() const {
  return AdNetworksHelper::GetRemoteInt(keyRemoteCountRequired, shopEveryOpenings);
}

float InterShower::ShopTimeDelayRemote() const {
  return AdNetworksHelper::GetRemote(keyRemoteTimeDelay, shopTimeDelay);
}

}  // namespace AdNetworks
