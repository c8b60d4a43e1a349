#pragma once

#include "platform/engine/Component.h"

namespace engine {

// The opacity of an interface object and everything below it.
class CanvasGroup : public Component {
 public:
  // 0 invisible .. 1 opaque.
  float alpha = 1;
  bool interactable = true;
};

}  // namespace engine
