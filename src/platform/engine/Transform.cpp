/*
 * Turns local placement into world placement by walking up the parents, and keeps the result until
 * something above it changes. Each local setter stores its value and calls Forget, which drops the
 * kept values of the whole branch; the next read fills them again through world(). The world
 * setters convert their argument into the parent's space and then go through the local setters, so
 * there is one path for dropping kept values.
 */
#include "platform/engine/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/GameObject.h"

namespace engine {
namespace {

// Compares the stored bits, not the numbers: 0 and -0 differ, so replacing one with the other is
// still stored, and a NaN equals an identical NaN, so setting it again changes nothing.
bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool SameBits(Vec3 a, Vec3 b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

}  // namespace

Transform::Turn Transform::TurnOf(float degrees) {
  return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
}

Vec2 Transform::Rotated(Vec2 v, Turn turn) {
  return {turn.c * v.x - turn.s * v.y, turn.s * v.x + turn.c * v.y};
}

// The turns of a rotation of 0 and of its opposite, -0: exactly what TurnOf gives for them.
Transform::Transform(GameObject* owner) : _owner(owner), _turn{1.f, 0.f}, _inverseTurn{1.f, -0.f} {}

Transform* Transform::parent() const {
  GameObject* p = _owner->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::Forget() {
  if (!_worldKnown) return;
  _worldKnown = false;
  for (const auto& child : _owner->children()) child->transform().Forget();
}

const Transform::World& Transform::world() const {
  if (_worldKnown) return _world;
  if (const Transform* p = parent()) {
    // Reading the parent's values first makes the whole chain above known as well, which Forget
    // depends on when it stops at a transform that knows nothing.
    const World& above = p->world();
    _world.position = p->TransformPoint(_localPosition);
    _world.rotation = _localRotation + above.rotation;
    // The scales multiply axis by axis and ignore rotation. A child turned by 90 degrees under a
    // parent scaled (2, 1) still reports 2 on x.
    _world.lossyScale = {_localScale.x * above.lossyScale.x, _localScale.y * above.lossyScale.y,
                         _localScale.z * above.lossyScale.z};
  } else {
    // Adding 0 turns a rotation of -0 into 0 and leaves other values as they are.
    _world = {_localPosition, _localScale, _localRotation + 0.f};
  }
  _worldKnown = true;
  return _world;
}

void Transform::SetLocalPosition(Vec3 p) {
  if (SameBits(p, _localPosition)) return;
  _localPosition = p;
  Forget();
}

void Transform::SetLocalScale(Vec3 s) {
  if (SameBits(s, _localScale)) return;
  _localScale = s;
  Forget();
}

void Transform::SetLocalRotation(float degrees) {
  if (SameBits(degrees, _localRotation)) return;
  _localRotation = degrees;
  _turn = TurnOf(degrees);
  _inverseTurn = TurnOf(-degrees);
  Forget();
}

// The order is scale, turn, shift, then the same in each parent. With scale 2, rotation 90 and
// position (5, 0), the local point (1, 0) becomes (2, 0), then (0, 2), then (5, 2). The z value is
// only shifted, never scaled.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec2 scaled{local.x * _localScale.x, local.y * _localScale.y};
  Vec2 r = Rotated(scaled, _turn);
  Vec3 inParent{r.x + _localPosition.x, r.y + _localPosition.y, local.z + _localPosition.z};
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the outermost parent inwards: shift back, turn back, unscale. An axis
// with scale 0 cannot be undone, so its value passes through undivided.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* p = parent();
  Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vec2 d = Rotated({inParent.x - _localPosition.x, inParent.y - _localPosition.y}, _inverseTurn);
  // A division by 1 gives its dividend exactly, so the usual unit scale skips the division.
  const auto unscaled = [](float value, float scale) {
    return scale == 1 || scale == 0 ? value : value / scale;
  };
  return {unscaled(d.x, _localScale.x), unscaled(d.y, _localScale.y),
          inParent.z - _localPosition.z};
}

Vec3 Transform::position() const {
  return world().position;
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  return world().rotation;
}

// The local rotation is what remains after the parent's: 90 asked for under a parent at 30 stores
// 60.
void Transform::SetRotation(float degrees) {
  Transform* p = parent();
  SetLocalRotation(degrees - (p ? p->rotation() : 0.f));
}

Vec3 Transform::lossyScale() const {
  return world().lossyScale;
}

}  // namespace engine
