#pragma once

#include <array>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/input/ScreenInsets.h"
#include "platform/input/Touch.h"

namespace engine {

// The pointer and screen as one frame sees them. Screen coordinates are pixels with the origin at
// the bottom-left corner and y pointing up; a backend whose window counts from the top flips y.
struct InputState {
  static constexpr int kMouseButtons = 3;  // primary, secondary, middle

  Vec3 mousePosition{};
  std::array<bool, kMouseButtons> mouseHeld{};
  std::array<bool, kMouseButtons> mouseDown{};  // went down during this frame
  std::array<bool, kMouseButtons> mouseUp{};    // came up during this frame
  Vec2 mouseScrollDelta{};
  // Fingers in the order they went down.
  std::vector<Touch> touches;
  // A phone-like portrait screen until a backend tells otherwise.
  int screenWidth = 720;
  int screenHeight = 1280;
  float dpi = 160;
  // The safe area's distance from each edge; none until a backend or a setting gives one.
  ScreenInsets safeAreaInsets{};
};

}  // namespace engine
