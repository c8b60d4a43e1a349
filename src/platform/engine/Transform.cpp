#include "platform/engine/Transform.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {
namespace {

Vec2 Rotated(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = _owner->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec2 scaled{local.x * _localScale.x, local.y * _localScale.y};
  Vec2 r = Rotated(scaled, _localRotation);
  Vec3 inParent{r.x + _localPosition.x, r.y + _localPosition.y, local.z + _localPosition.z};
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* p = parent();
  Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vec2 d = Rotated({inParent.x - _localPosition.x, inParent.y - _localPosition.y}, -_localRotation);
  float sx = _localScale.x != 0 ? _localScale.x : 1, sy = _localScale.y != 0 ? _localScale.y : 1;
  return {d.x / sx, d.y / sy, inParent.z - _localPosition.z};
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  _localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  Transform* p = parent();
  return _localRotation + (p ? p->rotation() : 0.f);
}

void Transform::SetRotation(float degrees) {
  Transform* p = parent();
  _localRotation = degrees - (p ? p->rotation() : 0.f);
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  if (!p) return _localScale;
  Vec3 ps = p->lossyScale();
  return {_localScale.x * ps.x, _localScale.y * ps.y, _localScale.z * ps.z};
}

}  // namespace engine
