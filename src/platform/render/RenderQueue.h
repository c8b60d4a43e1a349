#pragma once

#include <vector>

namespace engine {

class SpriteRenderer;

// What a backend draws this frame, back to front: the current engine's enabled sprite renderers
// on active objects, ordered by sorting layer, sortingOrder, depth (greater world z first, as a
// camera looking down +z sees it) and finally tree order.
class RenderQueue {
 public:
  static std::vector<SpriteRenderer*> Collect();
};

}  // namespace engine
