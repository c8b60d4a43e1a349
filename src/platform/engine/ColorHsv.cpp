/*
 * Splits the hue circle into six sectors; in each, one channel holds value, one holds p and the
 * third ramps between them.
 */
#include "platform/engine/ColorHsv.h"

#include <cmath>

namespace engine {

Color ColorFromHsv(float hue, float saturation, float value) {
  const float h = (hue - std::floor(hue)) * 6;
  // A tiny negative hue can round up to a full turn, h = 6, which the remainder brings back to
  // sector 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = value * (1 - saturation);
  const float q = value * (1 - saturation * f);
  const float t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p, 1};
    case 1:
      return {q, value, p, 1};
    case 2:
      return {p, value, t, 1};
    case 3:
      return {p, q, value, 1};
    case 4:
      return {t, p, value, 1};
    default:
      return {value, p, q, 1};
  }
}

}  // namespace engine
