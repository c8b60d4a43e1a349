/*
 * Derives an upright world box from the transform on each call, and keeps the collider in the
 * Physics2D registry from OnEnable until OnDisable or, at the latest, its destructor.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {

BoxCollider2D::~BoxCollider2D() {
  Physics2D::Unregister(this);
}

Rect BoxCollider2D::bounds() const {
  Vec3 position = transform().position();
  Vec3 scale = transform().lossyScale();
  Vec2 center{position.x + offset.x * scale.x, position.y + offset.y * scale.y};
  // A mirrored object has a negative scale: size 2 at -3 is still 6 wide.
  float width = std::fabs(size.x * scale.x), height = std::fabs(size.y * scale.y);
  return {center.x - width / 2, center.y - height / 2, width, height};
}

float BoxCollider2D::depth() const {
  return transform().position().z;
}

bool BoxCollider2D::OverlapPoint(Vec2 point) const {
  return bounds().Contains(point);
}

void BoxCollider2D::OnEnable() {
  Physics2D::Register(this);
}

void BoxCollider2D::OnDisable() {
  Physics2D::Unregister(this);
}

}  // namespace engine
