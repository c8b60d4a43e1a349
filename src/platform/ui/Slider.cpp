/*
 * Maps a pointer position or a given number to a value in the range and shows it through the
 * fill's anchors. Pointer input, SetRange and direct calls all end in SetValue, the one place that
 * stores the value and raises the event.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
  return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  SetValue(_value);
}

void Slider::SetValue(float value) {
  // NaN would pass through the clamp and differ from every stored value, so it is replaced first.
  if (std::isnan(value)) value = _min;
  if (wholeNumbers) value = std::round(value);
  value = std::clamp(value, _min, _max);
  bool changed = value != _value;
  _value = value;
  // The value and the fill are updated before the event, so listeners see the new state.
  UpdateFill();
  if (changed) onValueChanged.Raise(_value);
}

RectTransform* Slider::fillRect() const {
  GameObject* fill = gameObject()->Find(fillPath);
  return fill ? fill->GetComponent<RectTransform>() : nullptr;
}

void Slider::OnPointerDown(Vec2 position) {
  Selectable::OnPointerDown(position);
  SetFromPointer(position);
}

void Slider::OnDrag(Vec2 position, Vec2 /*delta*/) {
  SetFromPointer(position);
}

void Slider::Awake() {
  UpdateFill();
}

void Slider::SetFromPointer(Vec2 position) {
  const auto* rect = GetComponent<RectTransform>();
  if (!rect || !IsInteractable()) return;
  Rect r = rect->screenRect();
  float t = r.width > 0 ? std::clamp((position.x - r.x) / r.width, 0.f, 1.f) : 0;
  // With a range of 10 to 20, a pointer three quarters along gives 17.5, or 18 with wholeNumbers.
  SetValue(_min + (_max - _min) * t);
}

void Slider::UpdateFill() const {
  RectTransform* fill = fillRect();
  if (!fill) return;
  fill->anchorMin.x = 0;
  fill->anchorMax.x = normalizedValue();
}

}  // namespace engine
