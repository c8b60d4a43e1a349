#pragma once

#include "game/sim/Policy.h"

// Only opens the crates that land; never merges, buys or watches.
class IdlePolicy : public Policy {
 public:
  bool WatchesVideos() const override { return false; }
  void Decide(const BotMoment& moment, BotHands& hands) override;
};
