/*
 * Converts the safe area from pixels to canvas units and corrects it where the device reports no
 * cutout. The size loses the estimated notch when the safe area spans the whole screen along the
 * held direction. The corner moves only when the notch lies at the bottom or left, since a notch
 * at the top or right needs just the smaller size.
 */
#include "ui/SafeZoneLayout.h"

#include <algorithm>
#include <cmath>

using engine::ScreenOrientation;

namespace {

constexpr float kNotchShare = 0.0352f;
constexpr float kSameSide = 1e-5f;
constexpr float kNoOffset = 1e-8f;

// The offset, or the notch estimate where the screen is held with the notch on that side and the
// safe area says nothing.
float OffsetOr(float offset, float notch, ScreenOrientation held, ScreenOrientation side) {
  if (std::abs(offset) >= kNoOffset) return offset;
  return held == side ? notch : 0;
}

bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

float NotchEstimate(engine::Vec2 screen) {
  const float longer = std::max(screen.x, screen.y);
  const float shorter = std::min(screen.x, screen.y);
  // Flooring makes 2 the threshold: 1000 by 2000 gives 70.4 pixels, 1000 by 1990 gives 0.
  if (shorter <= 0 || std::floor(longer / shorter) < 2) return 0;
  return kNotchShare * longer;
}

SafeZoneRect SafeZoneLayout(const SafeZoneScreen& s) {
  if (s.screen.y <= 0) return {{}, s.canvas};
  // One factor, taken from the heights, scales both axes.
  const float k = s.canvas.y / s.screen.y;
  const float notch = NotchEstimate(s.screen) * k;
  const bool portrait = IsPortrait(s.orientation);
  float height = s.safeArea.height * k;
  if (std::abs(s.safeArea.height - s.screen.y) < kSameSide && portrait) height -= notch;
  float width = s.safeArea.width * k;
  if (std::abs(s.safeArea.width - s.screen.x) < kSameSide && !portrait) width -= notch;
  const float bottom =
      OffsetOr(s.safeArea.y * k, notch, s.orientation, ScreenOrientation::PortraitUpsideDown);
  const float left =
      OffsetOr(s.safeArea.x * k, notch, s.orientation, ScreenOrientation::LandscapeLeft);
  return {{left, bottom}, {width, height}};
}
