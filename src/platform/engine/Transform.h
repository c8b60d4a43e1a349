#pragma once

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Placement of a GameObject relative to its parent: position, scale and a rotation about z.
class Transform {
 public:
  explicit Transform(GameObject* owner) : _owner(owner) {}

  GameObject* gameObject() const { return _owner; }
  Transform* parent() const;

  Vec3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p) { _localPosition = p; }
  Vec3 localScale() const { return _localScale; }
  void SetLocalScale(Vec3 s) { _localScale = s; }
  // Degrees, counter-clockwise.
  float localRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees) { _localRotation = degrees; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float degrees);
  Vec3 lossyScale() const;

  // The world point of a local point, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class GameObject;
  GameObject* _owner;
  Vec3 _localPosition{};
  Vec3 _localScale{1, 1, 1};
  float _localRotation = 0;
};

}  // namespace engine
