#pragma once

#include "platform/engine/Transform.h"

// Depth setters that keep x and y.
class ExtensionsGame {
 public:
  static void SetZ(engine::Transform& transform, float z);
  static void SetZLocal(engine::Transform& transform, float z);
};
