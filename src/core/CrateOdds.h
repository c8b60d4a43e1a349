#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TimeSpan.h"

// How a world's boosts change its crates and its income: asked by the field when a random crate
// drops, by the gameplay controller for the crate time and by items for their coins. The neutral
// answer, for a world without boosts, changes nothing.
class CrateOdds {
 public:
  virtual ~CrateOdds() = default;

  // The chance that a random crate is a mystery crate, given the field's own chance.
  virtual float MysteryChance(float fieldChance) const { return fieldChance; }
  // Grades added to a random crate that is not a mystery crate.
  virtual int ExtraGrades() const { return 0; }
  // What the base crate time is divided by.
  virtual float CrateTimeDivisor() const { return 1; }
  // The same from what already lives: asking creates nothing.
  virtual float CrateTimeDivisorInForce() const { return 1; }
  // The factor on an item's coins per tick now.
  virtual double CoinFactor() const { return 1; }
  // The factor on an item's offline coins for an absence of `span` that ends now.
  virtual double CoinFactorOver(engine::TimeSpan /*span*/) const { return 1; }

  // The answer for `world`: the one set for it while its owner lives, else the neutral one.
  static const CrateOdds& For(const std::string& world);
  // Makes `odds` the answer for `world` for as long as `owner` lives.
  static void Set(const std::string& world, engine::Component* owner, const CrateOdds* odds);
};
