#pragma once

#include "core/GameAnswer.h"

// How much of the bottom of the screen the banner keeps for itself, asked by the panels that sit
// above it. One answer for the whole game, given by the advertising layer; without one (no
// advertising) the banner takes nothing.
class BannerSpace {
 public:
  virtual ~BannerSpace() = default;

  // The banner's height in screen pixels; 0 while advertising is disabled.
  virtual float BannerHeight() const { return 0; }

  // The answer in force: the one set, or the neutral one.
  static const BannerSpace& Current() { return GameAnswer<BannerSpace>::Current(); }
  // Null brings back the neutral answer.
  static void Set(const BannerSpace* answer) { GameAnswer<BannerSpace>::Set(answer); }
};
