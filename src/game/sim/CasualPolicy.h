#pragma once

#include <random>

#include "game/sim/Policy.h"

// Looks at the game every few seconds: now and then buys the cheapest crate the coins reach,
// else opens a crate, else merges the lowest pair; never watches a video. Once the second world is
// open it plays each world in turn.
class CasualPolicy : public Policy {
 public:
  explicit CasualPolicy(uint64_t seed) : _random(seed) {}
  bool WatchesVideos() const override { return false; }
  void Decide(const BotMoment& moment, BotHands& hands) override;

 private:
  double Draw(double low, double high);

  std::mt19937_64 _random;
  double _nextLook = 0;
  double _nextPurchase = 0;
  double _nextSwitch = 0;
};
