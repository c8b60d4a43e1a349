#pragma once

#include "platform/engine/Math.h"
#include "platform/input/TouchPhase.h"

namespace engine {

// One finger on the screen in the current frame; positions in screen pixels.
struct Touch {
  int fingerId = 0;
  Vec2 position{};
  // Movement since the previous frame (zero in the frame it began).
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
