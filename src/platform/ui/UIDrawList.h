#pragma once

#include <vector>

#include "platform/ui/UIDrawCommand.h"

namespace engine {

class Camera;

// What a backend draws of the UI this frame: one command per visible graphic of the current
// engine, back to front (GraphicQueue's order), each with its rectangle, colour with the button
// state tint and the canvas groups' alpha applied, clip rectangle, image fill or text. Graphics
// that would be fully transparent, empty texts and images of shape None are left out.
class UIDrawList {
 public:
  // The overlay canvases' graphics (drawn over the scene), or with a camera those of the
  // canvases drawn in its view (behind its sprites).
  static std::vector<UIDrawCommand> Build(const Camera* camera = nullptr);
};

}  // namespace engine
