#pragma once

#include "platform/engine/Math.h"

namespace engine {

class BoxCollider2D;

// One collider met by a 2D ray: where, and how far along the ray.
struct RaycastHit2D {
  BoxCollider2D* collider = nullptr;
  Vec2 point{};
  float distance = 0;
};

}  // namespace engine
