/*
 * Moves a strip vertically at constant speed and wraps it between two bounds.
 */
#include "ui/SpinningWheelAnim.h"

#include "platform/engine/Time.h"

float SpinningWheelAnim::height() const {
  return _rect ? _rect->anchoredPosition.y : 0;
}

void SpinningWheelAnim::SetHeight(float h) {
  if (!_rect) return;
  // The overshoot is dropped: with bounds 0 and 600, a height of 605 becomes 0, not 5.
  float wrapped = h;
  if (h < _min) wrapped = _max;
  if (h > _max) wrapped = _min;
  _rect->anchoredPosition.y = wrapped;
  pos = {_rect->anchoredPosition.x, wrapped, 0};
}

void SpinningWheelAnim::OnEnable() {
  SetHeight(_hStart);
}

void SpinningWheelAnim::Update() {
  SetHeight(height() + engine::Time::deltaTime() * speed);
}
