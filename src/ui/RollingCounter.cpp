/*
 * Rolls a displayed number towards a target. SetTarget sets the ends of the roll, Update advances
 * it, and both finish in Write, which picks the shortened or the exact text.
 */
#include "ui/RollingCounter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "persistence/Extensions.h"
#include "platform/engine/Time.h"

void RollingCounter::SetTarget(double value, std::string exact) {
  _exact = std::move(exact);
  if (!_started || rollTime <= 0) {
    _started = true;
    _from = _target = _shown = value;
    _time = rollTime;
  } else if (value != _target) {
    // Starting from the shown value keeps a change in mid-roll from jumping.
    _from = _shown;
    _target = value;
    _time = 0;
  }
  Write();
}

void RollingCounter::Update() {
  if (!rolling()) return;
  _time = std::min(_time + engine::Time::deltaTime(), rollTime);
  const double p = rollTime > 0 ? _time / rollTime : 1;
  // Halfway through the time, p = 0.5 gives 0.75 of the change.
  const double eased = 1 - (1 - p) * (1 - p);
  _shown = _from + (_target - _from) * eased;
  Write();
}

void RollingCounter::Write() {
  if (!_text) return;
  _text->text = rolling() ? Extensions::ToStringShorten(std::floor(_shown)) : _exact;
}
