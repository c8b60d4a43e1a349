/*
 * Lets a canvas take raycasts unless its object carries a raycaster that is disabled.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/GameObject.h"

namespace engine {

bool GraphicRaycaster::Allows(const GameObject& canvasObject) {
  const auto* raycaster = canvasObject.GetComponent<GraphicRaycaster>();
  return !raycaster || raycaster->enabled();
}

}  // namespace engine
