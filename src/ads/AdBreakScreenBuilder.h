#pragma once

#include "ads/LoadingScreenPopup.h"
#include "platform/engine/Math.h"

namespace AdNetworks {

// The look of the ad-break screen: its canvas's sorting order (above every popup), the colour of
// the backdrop that covers the game, and the round counter in the middle with its number.
struct AdBreakScreenLook {
  int sortingOrder = 130;
  engine::Color backdrop{0, 0, 0, 0.85f};
  engine::Color counter{0.16f, 0.2f, 0.31f, 1};
  engine::Color text{1, 1, 1, 1};
  float counterSize = 260;
  float fontSize = 160;
};

struct AdBreakScreenSettings {
  AdBreakScreenLook look;
  LoadingScreenPopupSettings screen;
};

// Puts the ad-break screen in the scene: a root object that survives scene changes, holding the
// screen and its inactive panel (a canvas with the backdrop, which takes every tap, and the
// counter with the countdown text).
class AdBreakScreenBuilder {
 public:
  static LoadingScreenPopup* Build(const AdBreakScreenSettings& settings);
};

}  // namespace AdNetworks
