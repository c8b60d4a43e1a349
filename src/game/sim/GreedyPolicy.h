#pragma once

#include "game/sim/Policy.h"

// Plays every frame, or a quarter of a second after a look that found nothing to do: opens every
// crate, merges every pair at once (the best first), starts every booster a video can start or
// extend, takes the free gift and buys the best crate the coins reach; watches every video offered.
// Once the second world is open it plays each in turn.
class GreedyPolicy : public Policy {
 public:
  bool WatchesVideos() const override { return true; }
  void Decide(const BotMoment& moment, BotHands& hands) override;

 private:
  void Play(const BotMoment& moment, BotHands& hands);
  bool UseBoosters(const BotMoment& moment, BotHands& hands);

  double _nextLook = 0;
  double _nextBoosterTry = 0;
  double _nextGift = 0;
  double _nextSwitch = 0;
};
