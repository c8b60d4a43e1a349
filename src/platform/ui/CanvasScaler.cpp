/*
 * Converts a screen size into pixels per canvas unit, using either the fixed factor or the ratios
 * to the reference resolution.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1;
  float byWidth = screen.x / referenceResolution.x;
  float byHeight = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // Averaging logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a plain
  // average gives 1.25.
  return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

}  // namespace engine
