#pragma once

#include "ads/InterShower.h"
#include "core/AdsShow.h"
#include "kit/SingletonBase.h"

namespace AdNetworks {

// What the scene says of the game's entry to advertising: the two triggers of interstitials and
// the debug switch that grants every rewarded video at once without showing one.
struct AdsShowControllerSettings {
  InterShowerSettings shopOpen;
  InterShowerSettings worldSwitch;
  bool debugRewards = false;
};

// The game's one entry to advertising: rewarded videos for the features, and the interstitials
// that shop openings and world switches may bring. It answers core's AdsShow while it lives.
class AdsShowController : public SingletonMono<AdsShowController>,
                          public AdsShowControllerSettings,
                          public AdsShow {
 public:
  AdsShowController() = default;
  AdsShowController(const AdsShowController& other);

  void Start() override;

  bool RewardedVideoLoaded() const override;
  void ShowRewardedVideo(RewardResult onRewarded) const override;
  void CheckOnShop() const override { _shopOpen.TryShow(); }
  void CheckOnWorld() const override { _worldSwitch.TryShow(); }

  const InterShower& shopOpenShower() const { return _shopOpen; }
  const InterShower& worldSwitchShower() const { return _worldSwitch; }

 protected:
  void AwakeSingleton() override;
  void OnDestroySingleton() override;

 private:
  // The triggers count the moments the game reports through the (const) questions of AdsShow.
  mutable InterShower _shopOpen;
  mutable InterShower _worldSwitch;
};

}  // namespace AdNetworks
