#pragma once

#include "platform/engine/Math.h"

// The colours the HUD, the popups and the tutorial tips share.
namespace ui_palette {

inline constexpr engine::Color kGold{0.98f, 0.8f, 0.25f, 1};     // coins, stars, titles, hands
inline constexpr engine::Color kConfirm{0.3f, 0.7f, 0.42f, 1};   // OK and next buttons
inline constexpr engine::Color kDarkText{0.1f, 0.1f, 0.14f, 1};  // text on light shapes

}  // namespace ui_palette
