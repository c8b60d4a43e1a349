#pragma once

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Placement of a GameObject relative to its parent: position, scale and a rotation about z. The
// world values are kept once computed, until this transform, one above it or its parent changes.
class Transform {
 public:
  explicit Transform(GameObject* owner);

  GameObject* gameObject() const { return _owner; }
  Transform* parent() const;

  Vec3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const { return _localScale; }
  void SetLocalScale(Vec3 s);
  // Degrees, counter-clockwise.
  float localRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);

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
  friend class Engine;
  // The cosine and sine of a rotation.
  struct Turn {
    float c, s;
  };
  struct World {
    Vec3 position;
    Vec3 lossyScale;
    float rotation;
  };

  static Turn TurnOf(float degrees);
  static Vec2 Rotated(Vec2 v, Turn turn);
  // The object moved to another parent.
  void ParentChanged() { Forget(); }
  // Forgets the world values of this transform and of those below it. Only a transform whose
  // parent knows its world values knows its own, so a transform that knows none has nothing
  // below it to forget.
  void Forget();
  const World& world() const;

  GameObject* _owner;
  Vec3 _localPosition{};
  Vec3 _localScale{1, 1, 1};
  float _localRotation = 0;
  Turn _turn;         // of the local rotation
  Turn _inverseTurn;  // of its opposite
  mutable World _world{};
  mutable bool _worldKnown = false;
};

}  // namespace engine
