#pragma once

#include <vector>

#include "core/CrateOdds.h"
#include "core/WorldControllerBase.h"
#include "features/boosters/Booster.h"

class GlobalBoosterController;

// The timed boosters of one world, filled on the scene object. With the permanent boosts of the
// process-wide GlobalBoosterController it answers its world's crate odds.
class BoostersController : public WorldControllerBase<BoostersController>, public CrateOdds {
 public:
  std::vector<Booster> _boosters;

  // The first booster of that type, or null.
  Booster* GetBooster(BoosterType type);
  const Booster* GetBooster(BoosterType type) const;
  // The booster's value while it is active, otherwise 1.
  float GetMultiplierCurrent(BoosterType type) const;

  // The world's MoreMystery booster counts whenever it is configured, active or not.
  float MysteryChance(float fieldChance) const override;
  // The permanent better-crates and special-offer grades.
  int ExtraGrades() const override;
  // The FasterCrates booster times the permanent faster-crates boost.
  float CrateTimeDivisor() const override;
  float CrateTimeDivisorInForce() const override;
  // The CoinsPerSecond booster's multiplier.
  double CoinFactor() const override;
  // A coin booster active now was active for the whole absence: it only starts while its world
  // is played. One that is not active now (run out, or in its cooldown, whose end time is the end
  // of the cooldown) multiplied nothing that can be known here.
  double CoinFactorOver(engine::TimeSpan span) const override;

  void Awake() override;
  void InstanceSet() override;

 private:
  float CrateTimeDivisorWith(const GlobalBoosterController* global) const;
};
