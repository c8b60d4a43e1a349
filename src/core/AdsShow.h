#pragma once

#include <functional>

#include "core/GameAnswer.h"

// What the game asks of advertising: a rewarded video for a reward, and the two moments at which
// an interstitial may follow (the shop opened, a world switched on). One answer for the whole
// game, given by the advertising layer; without one no video is ever loaded, a request is told
// "no reward" at once, and the two moments ask for nothing.
class AdsShow {
 public:
  using RewardResult = std::function<void(bool isRewarded)>;

  virtual ~AdsShow() = default;

  // A rewarded video can be shown now.
  virtual bool RewardedVideoLoaded() const { return false; }
  // Shows a rewarded video; `onRewarded` hears whether it earned its reward.
  virtual void ShowRewardedVideo(RewardResult onRewarded) const {
    if (onRewarded) onRewarded(false);
  }
  // The shop popup was opened.
  virtual void CheckOnShop() const {}
  // A world was switched on.
  virtual void CheckOnWorld() const {}

  // The answer in force: the one set, or the neutral one.
  static const AdsShow& Current() { return GameAnswer<AdsShow>::Current(); }
  // Null brings back the neutral answer.
  static void Set(const AdsShow* answer) { GameAnswer<AdsShow>::Set(answer); }
};
