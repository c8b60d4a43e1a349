#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seeded random generator of the process, so that a script replays exactly.
class Random {
 public:
  static void Seed(uint64_t seed) { Generator().seed(seed); }
  // An integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
  }
  // A float in [min, max].
  static float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
  }
  // A float in [0, 1].
  static float Value() { return Range(0.f, 1.f); }

 private:
  static std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0x6d657267);
    return generator;
  }
};

}  // namespace engine
