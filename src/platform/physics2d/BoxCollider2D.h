#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// An axis-aligned 2D box that the Physics2D queries can find while it is active and enabled.
// The box follows its object's world position and lossy scale; rotation is ignored, so a turned
// object keeps an upright box.
class BoxCollider2D : public Component {
 public:
  // Size and centre offset in the object's local units.
  Vec2 size{1, 1};
  Vec2 offset{};

  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D&) = default;
  ~BoxCollider2D() override;

  // The box in world space.
  Rect bounds() const;
  // World depth of the box (its object's world z); nearer boxes have smaller values.
  float depth() const;
  // True when the world point lies inside the box or on its edge.
  bool OverlapPoint(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
