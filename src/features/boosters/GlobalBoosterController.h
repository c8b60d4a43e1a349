#pragma once

#include "kit/SingletonBase.h"

// The four permanent crate boosts, always in force in every world.
class GlobalBoosterController : public SingletonMono<GlobalBoosterController> {
 public:
  struct PermanentBooster {
    float _value = 2;
    float ValueCurrent() const { return _value; }
  };

  PermanentBooster fasterCrates;
  PermanentBooster moreMystery;
  PermanentBooster betterCrates;
  PermanentBooster specialOffer;
  int _specOfferBetterCrates = 5;

  const PermanentBooster& FasterCrates() const { return fasterCrates; }
  const PermanentBooster& MoreMystery() const { return moreMystery; }
  const PermanentBooster& BetterCrates() const { return betterCrates; }
  const PermanentBooster& SpecialOffer() const { return specialOffer; }
  // Grades added to every random crate by the special offer.
  int SpecOfferBetterCrates() const { return _specOfferBetterCrates; }
};
