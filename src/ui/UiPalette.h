#pragma once

#include "platform/engine/Math.h"

// The colours the HUD, the popups and the tutorial tips share.
struct UiPalette {
  engine::Color gold{0.98f, 0.8f, 0.25f, 1};     // coins, stars, titles
  engine::Color hand{0.98f, 0.8f, 0.25f, 0.9f};  // the hint hand and the tutorial's hands
  engine::Color confirm{0.3f, 0.7f, 0.42f, 1};   // OK and next buttons
  engine::Color darkText{0.1f, 0.1f, 0.14f, 1};  // text on light shapes
};
