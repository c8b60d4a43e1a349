#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

// The strip that scrolls behind the mystery popup's spin: while it is shown its height climbs by
// `speed` units a second of game time and wraps from `_max` back to `_min` (and from below `_min`
// to `_max`), so the pictures on it keep passing.
class SpinningWheelAnim : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rect;
  float _hStart = 0;
  float _min = 0;
  float _max = 0;
  float speed = 0;
  // The position last written.
  engine::Vec3 pos{};

  float height() const;
  // Keeps the horizontal position; a height outside [_min, _max] wraps to the other bound.
  void SetHeight(float h);

  void OnEnable() override;
  void Update() override;
};
