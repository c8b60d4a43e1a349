#pragma once

#include "core/AdsShow.h"
#include "platform/engine/Object.h"

// Shows a rewarded video for `owner` and hands whether it earned its reward to `onRewarded`, if
// the owner still lives by then; without a loaded video `notReady` tells the player instead.
template <class T>
void ShowRewardedVideoFor(T* owner, void (T::*onRewarded)(bool), void (*notReady)()) {
  const AdsShow& ads = AdsShow::Current();
  if (!ads.RewardedVideoLoaded()) {
    notReady();
    return;
  }
  engine::Ref<T> self(owner);
  ads.ShowRewardedVideo([self, onRewarded](bool isRewarded) {
    if (self) (self.get()->*onRewarded)(isRewarded);
  });
}
