#pragma once

#include <string>
#include <utility>

#include "core/AdsShow.h"
#include "core/ShownWorld.h"

namespace testing_support {

// A rewarded video that is loaded or not and that earns its reward or not, at once; it counts
// its shows.
class FakeAdsShow : public AdsShow {
 public:
  bool loaded = true;
  bool grants = true;
  mutable int shows = 0;

  bool RewardedVideoLoaded() const override { return loaded; }
  void ShowRewardedVideo(RewardResult onRewarded) const override {
    ++shows;
    if (onRewarded) onRewarded(grants);
  }
};

// Names one world as the world shown.
class FixedShownWorld : public ShownWorld {
 public:
  explicit FixedShownWorld(std::string world) : _world(std::move(world)) {}
  std::string Name() const override { return _world; }

 private:
  std::string _world;
};

}  // namespace testing_support
