#pragma once

#include "platform/engine/Component.h"

namespace engine {

class GameObject;

// Lets the pointer hit the graphics of the canvas on its object. A canvas takes raycasts unless
// it carries a GraphicRaycaster that is switched off: a layer that only blocks input for a while
// (a transition) switches its raycaster off when it is done and stays, invisible and clickthrough.
class GraphicRaycaster : public Component {
 public:
  bool shapesInterface() const override { return true; }
  // Whether the canvas on `canvasObject` takes raycasts.
  static bool Allows(const GameObject& canvasObject);
};

}  // namespace engine
