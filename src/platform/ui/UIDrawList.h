#pragma once

#include <vector>

#include "platform/ui/UIDrawCommand.h"

namespace engine {

// What a backend draws of the UI this frame, over the scene: one command per visible graphic of
// the current engine, back to front (GraphicQueue's order), each with its rectangle, colour with
// the button state tint and the canvas groups' alpha applied, clip rectangle, image fill or text.
// Graphics that would be fully transparent, empty texts and images of shape None are left out.
class UIDrawList {
 public:
  static std::vector<UIDrawCommand> Build();
};

}  // namespace engine
