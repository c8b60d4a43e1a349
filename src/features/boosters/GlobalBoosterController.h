#pragma once

#include "kit/SingletonBase.h"

// What the scene sets on the permanent boosts.
struct GlobalBoosterSettings {
  struct PermanentBooster {
    float _value = 2;
    float ValueCurrent() const { return _value; }
  };

  PermanentBooster fasterCrates;
  PermanentBooster moreMystery;
  PermanentBooster betterCrates;
  PermanentBooster specialOffer;
  // Grades added to every random crate by the special offer.
  int _specOfferBetterCrates = 5;
};

// The four permanent crate boosts, always in force in every world.
class GlobalBoosterController : public SingletonMono<GlobalBoosterController>,
                                public GlobalBoosterSettings {
 public:
  const PermanentBooster& FasterCrates() const { return fasterCrates; }
  const PermanentBooster& MoreMystery() const { return moreMystery; }
  const PermanentBooster& BetterCrates() const { return betterCrates; }
  const PermanentBooster& SpecialOffer() const { return specialOffer; }
  int SpecOfferBetterCrates() const { return _specOfferBetterCrates; }
};
