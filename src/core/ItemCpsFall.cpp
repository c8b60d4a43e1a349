/*
 * Halves an item's income once its age reaches the fall time: live through a modifier, offline
 * through an average over the span. Both compare _creatingTime with the engine's UTC clock instead
 * of counting frames, so time spent closed counts too. SetGrade stamps the current time, so
 * loading must set the grade first and restore the saved time afterwards. Both steps end in
 * CheckCpsFall, which Update also repeats at intervals.
 */
#include "core/ItemCpsFall.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "persistence/JsonFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace {

engine::DateTime UtcNow() {
  return engine::Engine::Current()->clock().UtcNow();
}

}  // namespace

ItemCpsFall::ItemCpsFall(const ItemCpsFall& other)
    : Item(other), ItemCpsFallSettings(other), _spritesEffectFall(other._spritesEffectFall) {}

void ItemCpsFall::Awake() {
  Item::Awake();
  engine::GameObject* indicator = gameObject()->Find(kFallIndicatorName);
  _rendererEffectFall = indicator ? indicator->GetComponent<engine::SpriteRenderer>() : nullptr;
  // A random first wait keeps items created together from all checking in the same frame.
  _timer = engine::Random::Range(0.f, 0.3f);
}

void ItemCpsFall::Update() {
  Item::Update();
  _timer -= engine::Time::deltaTime();
  if (_timer > 0) return;
  _timer = kCheckDelay;
  CheckCpsFall();
}

void ItemCpsFall::SetGrade(int grade) {
  Item::SetGrade(grade);
  // An upgrade passes through here too, so a merged item starts fresh; the check below lifts the
  // halving at once.
  _creatingTime = UtcNow();
  CheckCpsFall();
}

void ItemCpsFall::SetCreatingTime(engine::DateTime creatingTime) {
  _creatingTime = creatingTime;
  CheckCpsFall();
}

std::string ItemCpsFall::GetSaveData() const {
  return nlohmann::ordered_json{{"grade", Grade()}, {"CreatingTime", _creatingTime.Ticks()}}.dump();
}

bool ItemCpsFall::LoadFromJson(std::string_view json, std::string* error) {
  if (!Item::LoadFromJson(json, error)) return false;
  // The base load has already read the grade from this text, so the parse result is taken
  // unchecked. If the ticks are then rejected, the new grade stays, with the current time as its
  // creation.
  const int64_t ticks = JsonFieldOr<int64_t>(ParseJsonObject(json).value(), "CreatingTime", 0);
  const std::optional<engine::DateTime> created = engine::DateTime::FromTicks(ticks);
  if (!created) {
    *error = "the creation time " + std::to_string(ticks) + " is not a date";
    return false;
  }
  SetCreatingTime(*created);
  return true;
}

engine::TimeSpan ItemCpsFall::FallTime() const {
  return engine::TimeSpan::FromSeconds(timeToFallCpsMinutes * 60.0);
}

float ItemCpsFall::CurrentFallLevel() const {
  const double fallSeconds = FallTime().TotalSeconds();
  // Avoids dividing by zero; such an item counts as fallen from the start. Otherwise an age of 30
  // seconds with a 2 minute fall gives 0.25.
  if (fallSeconds <= 0) return 1;
  return static_cast<float>((UtcNow() - _creatingTime).TotalSeconds() / fallSeconds);
}

void ItemCpsFall::CheckCpsFall() {
  _currentFall = CurrentFallLevel();
  _nextModifier = _currentFall >= _MAX_VALUE_THRESHOLD ? 0.5f : 1.f;
  // The previous value starts at -1, which matches neither factor, so the first check always sets
  // the modifier.
  if (_nextModifier != _prevModifier) {
    _prevModifier = _nextModifier;
    SetModifier(key_modifier, _nextModifier);
  }
  _spriteTarget = IndicatorIndex();
  if (_spriteTarget != _spriteIdNow) ShowIndicator(_spriteTarget);
}

int ItemCpsFall::IndicatorIndex() const {
  const int count = static_cast<int>(_spritesEffectFall.size());
  if (count == 0) return -1;
  if (_currentFall > _MAX_VALUE_THRESHOLD) return count - 1;
  const float fall = std::clamp(_currentFall, 0.f, 1.f);
  // With 5 pictures, level 0 gives -1 (none), 0.5 gives 1 and 0.9 gives 3; the last picture, 4, is
  // kept for a completed fall. The clamp covers a creation time in the future.
  return static_cast<int>(std::nearbyint(-1 + (count - 1) * static_cast<double>(fall)));
}

void ItemCpsFall::ShowIndicator(int index) {
  _spriteIdNow = index;
  if (!_rendererEffectFall) return;
  _rendererEffectFall->SetEnabled(index >= 0);
  if (index >= 0) _rendererEffectFall->sprite = _spritesEffectFall[index];
}

double ItemCpsFall::GetAdditionalMultipliers(engine::TimeSpan span) const {
  const double total = span.TotalSeconds();
  if (total <= 0) return 1;
  const engine::DateTime start = UtcNow() - span;
  const engine::DateTime fall = _creatingTime + FallTime();
  // Seconds of the span before the fall, taking the span to end now. If 50 of 200 seconds come
  // before it, the result is (50 + 150 * 0.5) / 200 = 0.625; it ranges from 0.5 to 1.
  const double a = fall > start ? std::min(total, (fall - start).TotalSeconds()) : 0;
  return (a + (total - a) * 0.5) / total;
}
