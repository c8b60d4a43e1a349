#pragma once

#include <vector>

#include "core/AutoplayState.h"
#include "core/CrateOdds.h"
#include "core/WorldControllerBase.h"
#include "features/boosters/Booster.h"

class GlobalBoosterController;

// The timed boosters of one world, filled on the scene object. It initialises them when it wakes
// and steps them every frame (each checks its state every Booster::kUpdateDelay seconds while its
// world is shown). With the permanent boosts of the process-wide GlobalBoosterController it
// answers its world's crate odds, and its Autoplay booster answers the world's autoplay state.
class BoostersController : public WorldControllerBase<BoostersController>,
                           public CrateOdds,
                           public AutoplayState {
 public:
  std::vector<Booster> _boosters;

  // The first booster of that type, or null.
  Booster* GetBooster(BoosterType type);
  const Booster* GetBooster(BoosterType type) const;
  // The booster's value while it is active, otherwise 1.
  float GetMultiplierCurrent(BoosterType type) const;

  // The world's MoreMystery booster counts whenever it is configured, active or not.
  float MysteryChance(float fieldChance) const override;
  // The permanent better-crates and special-offer grades, and the activations of the world's
  // BetterCrates booster.
  int ExtraGrades() const override;
  // The FasterCrates booster times the permanent faster-crates boost.
  float CrateTimeDivisor() const override;
  float CrateTimeDivisorInForce() const override;
  // The CoinsPerSecond booster's multiplier.
  double CoinFactor() const override;
  // The CoinsPerSecond booster's multiplier weighted by the share of the absence during which it
  // was active: (S - b + b * Value) / S for an absence of S seconds whose first b seconds its
  // active period covered (it only starts while its world is played, so an active period that
  // reaches into the absence began before it). A cooldown multiplies nothing.
  double CoinFactorOver(engine::TimeSpan span) const override;

  bool IsAutoplayReady() const override;
  bool IsAutoplayActive() const override;

  void Awake() override;
  void Update() override;
  void InstanceSet() override;

 private:
  float CrateTimeDivisorWith(const GlobalBoosterController* global) const;
};
