#pragma once

#include "platform/engine/Decimal.h"

// Clamping, interpolation and growth over numbers of several kinds.
class MathfExt {
 public:
  // min below min, max above max, else the value.
  static int Clamp(int value, int min, int max);
  static double Clamp(double value, double min, double max);
  static engine::Decimal Clamp(const engine::Decimal& value, const engine::Decimal& min,
                               const engine::Decimal& max);

  // (b - a) * f + a; f is not clamped.
  static double Lerp(double a, double b, double f);
  // a + f * (b - a), with f converted to decimal first; f is not clamped.
  static engine::Decimal Lerp(const engine::Decimal& a, const engine::Decimal& b, double f);

  // `level` times: value += value * coefficient - value, that increment raised to at least 1.
  static engine::Decimal Grow(const engine::Decimal& baseValue, int level,
                              const engine::Decimal& coefficient);
  // `level` times: value = value * coefficient rounded up; saturates at the int range.
  static int Grow(int baseValue, int level, double coefficient);
  // `level` times: value += value * coefficient - value, that increment raised to at least 1
  // when isMoreThanOne.
  static double Grow(double baseValue, int level, double coefficient, bool isMoreThanOne);
};
