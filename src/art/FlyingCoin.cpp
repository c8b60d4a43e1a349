/*
 * Moves a pooled coin along a curve to a target that is asked for its position anew on each moving
 * frame. Launch sets up the whole flight and hides the coin; Update waits out the delay, moves and
 * shrinks it, then reports the arrival and deactivates the object.
 */
#include "art/FlyingCoin.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void FlyingCoin::Launch(engine::Vec3 from, float delay, Target target,
                        std::function<void()> onArrive) {
  // Looked up each time: a pooled copy starts with the template's references.
  _sprite = GetComponent<engine::SpriteRenderer>();
  _from = from;
  _delay = delay;
  _target = std::move(target);
  _onArrive = std::move(onArrive);
  _time = 0;
  _flying = true;
  transform().SetPosition(from);
  transform().SetLocalScale({1, 1, 1});
  Show(0);
}

void FlyingCoin::Update() {
  if (!_flying) return;
  _time += engine::Time::deltaTime();
  if (_time < _delay) return;
  // A flight time of zero or less lands the coin on the first frame after the delay.
  const float p = time > 0 ? std::min((_time - _delay) / time, 1.f) : 1;
  const engine::Vec2 from = _from.xy(), to = _target ? _target() : from;
  const engine::Vec2 along = to - from;
  // A quadratic bow, its control point above the middle of the line.
  const engine::Vec2 control = from + along * 0.5f + engine::Vec2{0, along.Length() * arc};
  const float u = 1 - p;
  // Halfway the coin is half as high over the line as the control point: with an arc of 0.3 and a
  // distance of 4, the control point is 1.2 up and the coin 0.6.
  const engine::Vec2 at = from * (u * u) + control * (2 * u * p) + to * (p * p);
  transform().SetPosition({at.x, at.y, _from.z});
  const float scale = engine::Lerp(1, scaleTo, p);
  transform().SetLocalScale({scale, scale, 1});
  Show(1);
  if (p < 1) return;
  _flying = false;
  // Emptied before the call, so the callback runs once for a launch and what it captured is
  // released afterwards.
  if (_onArrive) std::exchange(_onArrive, nullptr)();
  gameObject()->SetActive(false);
}

void FlyingCoin::Show(float alpha) {
  if (_sprite) _sprite->color.a = alpha;
}
