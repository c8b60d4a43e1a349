#pragma once

#include <vector>

#include "platform/engine/Decimal.h"

// The prices of a shop's grades, each its base grown by a factor once per earlier purchase, kept
// from the last ask: the shop and the players' looks ask every frame, and a grade bought a hundred
// times is a hundred multiplications. A grade bought once more since is grown by one more step,
// which gives the very double a fresh count would; a new base or any other count starts over.
class GradePrices {
 public:
  explicit GradePrices(double growth) : _growth(growth) {}

  engine::Decimal Price(int grade, double base, int bought);

 private:
  // Grades from 0 below this are kept; others are worked out each time.
  static constexpr int kKeptGrades = 1024;

  struct Kept {
    double base = 0;
    int bought = -1;
    double price = 0;
    engine::Decimal decimal;
  };

  double Grown(double base, int bought) const;

  double _growth;
  std::vector<Kept> _kept;
};
