#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/GroupState.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic of the current frame's UI, with its canvas, the canvas groups above it and the
// scroll view that clips it.
struct GraphicEntry {
  Graphic* graphic = nullptr;
  Rect rect;  // the graphic's rectangle on screen, in pixels
  const Canvas* canvas = nullptr;
  // Whether its canvas takes raycasts (GraphicRaycaster).
  bool raycast = true;
  GroupState group;
  bool clipped = false;
  Rect clip;  // screen pixels; only meaningful when clipped
};

}  // namespace engine
