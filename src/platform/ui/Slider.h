#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider from left (minimum) to right (maximum). The fill's RectTransform, found at fillPath below
// the slider, is stretched from the left edge to the value.
class Slider : public Selectable {
 public:
  std::string fillPath = "Fill";
  // Round every value to a whole number.
  bool wholeNumbers = false;
  // Raised with the new value whenever it changes.
  Event<float> onValueChanged;

  float minValue() const { return _min; }
  float maxValue() const { return _max; }
  float value() const { return _value; }
  // Where the value lies between minimum (0) and maximum (1).
  float normalizedValue() const;
  // A maximum below the minimum is raised to it; the value is clamped again.
  void SetRange(float min, float max);
  // Clamps to the range (and rounds with wholeNumbers), then moves the fill.
  void SetValue(float value);
  // The fill's RectTransform; null when there is none at fillPath.
  RectTransform* fillRect() const;

  bool takesDrag() const override { return true; }
  void OnPointerDown(Vec2 position) override;
  void OnDrag(Vec2 position, Vec2 delta) override;
  void Awake() override;

 private:
  void SetFromPointer(Vec2 position);
  void UpdateFill() const;

  float _min = 0;
  float _max = 1;
  float _value = 0;
};

}  // namespace engine
