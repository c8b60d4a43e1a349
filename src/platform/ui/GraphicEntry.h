#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/GroupState.h"

namespace engine {

class Graphic;

// One graphic of the current frame's UI, with the canvas groups above it and the scroll view
// that clips it.
struct GraphicEntry {
  Graphic* graphic = nullptr;
  GroupState group;
  bool clipped = false;
  Rect clip;  // screen pixels; only meaningful when clipped
};

}  // namespace engine
