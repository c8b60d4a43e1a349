/*
 * Advances a timer along a curve and applies the result as a uniform scale, starting over on each
 * enable.
 */
#include "ui/UIScaleAnim.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void UIScaleAnim::Set(float t) {
  const float scale = _anim.Evaluate(t) * _maxValue;
  transform().SetLocalScale({scale, scale, scale});
}

void UIScaleAnim::OnEnable() {
  timer = 0;
  isPlay = true;
}

void UIScaleAnim::Update() {
  if (!isPlay) return;
  timer += engine::Time::deltaTime();
  if (timer > _time) {
    // A length that is not positive ends the pass even when looping.
    if (!_isLoop || _time <= 0) {
      Set(1);
      isPlay = false;
      return;
    }
    timer = 0;
  }
  Set(timer / _time);
}
