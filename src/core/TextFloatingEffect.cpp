/*
 * Moves and fades a floating text by its age. Each frame turns the time since enabling into a
 * progress, scales the rise and the opacity by it, and deactivates the object at progress 1.
 * Enabling it again restarts the timer.
 */
#include "core/TextFloatingEffect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

// 1 up to `from`, then falling linearly to 0 at progress 1.
float FallingAfter(float progress, float from) {
  // With `from` 0.7, progress 0.85 gives 1 - 0.15 / 0.3 = 0.5.
  if (progress <= from) return 1;
  return std::clamp(1 - (progress - from) / (1 - from), 0.f, 1.f);
}

// Returned by reference from text(), so it must outlive the call.
const std::string kNoText;

}  // namespace

TextFloatingEffect::TextFloatingEffect(const TextFloatingEffect& other)
    : Component(other), TextFloatingEffectSettings(other) {}

void TextFloatingEffect::Awake() {
  _tmpro = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void TextFloatingEffect::SetData(const std::string& text) {
  if (_tmpro) _tmpro->label = text;
}

const std::string& TextFloatingEffect::text() const {
  return _tmpro ? _tmpro->label : kNoText;
}

void TextFloatingEffect::OnEnable() {
  _timer = 0;
  _progress = 0;
}

void TextFloatingEffect::Update() {
  const float dt = engine::Time::deltaTime();
  _timer += dt;
  _progress = time > 0 ? _timer / time : 1;
  const float rise = dt * speed * FallingAfter(_progress, slowDownAt);
  transform().SetPosition(transform().position() + engine::Vec3{0, rise, 0});
  ApplyAlpha(FallingAfter(_progress, fadeAt));
  if (_progress >= 1) gameObject()->SetActive(false);
}

void TextFloatingEffect::ApplyAlpha(float a) {
  // Skips frames without a change; the initial -1 lets the first value through.
  if (a == _prevA) return;
  _prevA = a;
  // Searched once; renderers added to the children later do not fade.
  if (!_isSrrFound) {
    _isSrrFound = true;
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      _srr.emplace_back(renderer);
  }
  for (auto& renderer : _srr)
    if (renderer) renderer->color.a = a;
}
