/*
 * Provides stateless clamping, interpolation and repeated growth for int, double and Decimal
 * values. The growth functions loop once per level, so a level of 0 or less returns the base
 * unchanged.
 */
#include "core/MathfExt.h"

#include <cmath>
#include <limits>

using engine::Decimal;

int MathfExt::Clamp(int value, int min, int max) {
  if (value < min) return min;
  return value > max ? max : value;
}

double MathfExt::Clamp(double value, double min, double max) {
  if (value < min) return min;
  return value > max ? max : value;
}

Decimal MathfExt::Clamp(const Decimal& value, const Decimal& min, const Decimal& max) {
  if (value < min) return min;
  return value > max ? max : value;
}

double MathfExt::Lerp(double a, double b, double f) {
  return (b - a) * f + a;
}

Decimal MathfExt::Lerp(const Decimal& a, const Decimal& b, double f) {
  return a + Decimal::FromDouble(f) * (b - a);
}

Decimal MathfExt::Grow(const Decimal& baseValue, int level, const Decimal& coefficient) {
  Decimal value = baseValue;
  for (int i = 0; i < level; ++i) {
    Decimal increment = value * coefficient - value;
    // The floor keeps small values moving: 3 at coefficient 1.1 would gain 0.3, but becomes 4.
    if (increment < Decimal(1)) increment = Decimal(1);
    value += increment;
  }
  return value;
}

int MathfExt::Grow(int baseValue, int level, double coefficient) {
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  double value = baseValue;
  // Rounding up happens at every level, so 10 at 1.15 goes to 12, then 14. Clamping in double at
  // each step keeps the result inside the int range for the final cast.
  for (int i = 0; i < level; ++i) value = Clamp(std::ceil(value * coefficient), kMin, kMax);
  return static_cast<int>(value);
}

double MathfExt::Grow(double baseValue, int level, double coefficient, bool isMoreThanOne) {
  double value = baseValue;
  for (int i = 0; i < level; ++i) {
    double increment = value * coefficient - value;
    // Without the flag a coefficient below 1 shrinks the value.
    if (isMoreThanOne && increment < 1) increment = 1;
    value += increment;
  }
  return value;
}
