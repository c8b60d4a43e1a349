/*
 * Eases the shown fill towards the target and writes to the image only while the two differ.
 */
#include "ui/FillEase.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

void FillEase::SetTarget(float amount) {
  _target = std::clamp(amount, 0.f, 1.f);
  if (!_started || _target < _shown - kRestart) {
    _started = true;
    _shown = _target;
    if (_image) _image->SetFillAmount(_shown);
  }
}

void FillEase::Update() {
  if (!_image || _shown == _target) return;
  // Exponential decay keeps the pace independent of the frame rate: after easeTime seconds about
  // 37% of the gap is left.
  const float keep = easeTime > 0 ? std::exp(-engine::Time::deltaTime() / easeTime) : 0;
  _shown = _target + (_shown - _target) * keep;
  if (std::fabs(_shown - _target) < 1e-3f) _shown = _target;
  _image->SetFillAmount(_shown);
}
