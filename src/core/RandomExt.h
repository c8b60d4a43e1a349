#pragma once

#include "platform/engine/Math.h"

// Coin flips and random colours from the game's one seeded generator.
class RandomExt {
 public:
  // True with probability one half.
  static bool Random();
  static bool RandomBool() { return Random(); }
  // Independent uniform red, green and blue in [0, 1]; alpha 1.
  static engine::Color RandomColor();
};
