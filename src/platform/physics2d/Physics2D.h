#pragma once

#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace engine {

class BoxCollider2D;

// Queries over the active, enabled 2D colliders of the current engine. Colliders register
// themselves while enabled, so a query never walks the scene. Overlap results come nearest first
// (smallest world z); ray hits come by distance along the ray, then nearest first. Colliders that
// tie keep the order in which they were enabled.
class Physics2D {
 public:
  // The nearest collider containing the point, or null.
  static BoxCollider2D* OverlapPoint(Vec2 point);
  // Every collider containing the point.
  static std::vector<BoxCollider2D*> OverlapPointAll(Vec2 point);
  // Every collider that overlaps the axis-aligned box, touching edges included.
  static std::vector<BoxCollider2D*> OverlapBoxAll(Vec2 center, Vec2 size);
  // Every collider the ray meets within `distance`. A ray starting inside a box hits it at
  // distance 0; a zero direction is a point query at the origin.
  static std::vector<RaycastHit2D> RaycastAll(
      Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity());

 private:
  friend class BoxCollider2D;
  static void Register(BoxCollider2D* collider);
  static void Unregister(BoxCollider2D* collider);
};

}  // namespace engine
