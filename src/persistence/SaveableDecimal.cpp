/*
 * Holds an amount in memory and saves it encrypted under its name, joining the changes of one
 * frame into one delayed write. Add and Consume go through SetCount, which schedules that write
 * and raises onChanged; Consume also saves at once. The name, amount and pending flag live in a
 * state shared with the scheduled callback.
 */
#include "persistence/SaveableDecimal.h"

#include <optional>

#include "kit/Coroutines.h"
#include "persistence/EncryptedPrefs.h"
#include "platform/engine/Time.h"

SaveableDecimal::SaveableDecimal(std::string name) {
  Init(std::move(name));
}

void SaveableDecimal::Init(std::string name) {
  // A fresh state, not an overwritten one: a callback still waiting for the old name then saves
  // the old amount under it.
  _state = std::make_shared<State>(State{std::move(name), {}});
  _frameLastSave = -1;
  Load();
}

void SaveableDecimal::Load() {
  _state->count = GetDecimal(_state->name, 0);
  onChanged.Raise(_state->count);
}

void SaveableDecimal::SetCount(const engine::Decimal& value) {
  if (value == _state->count) return;
  _state->count = value;
  ScheduleSave();
  onChanged.Raise(_state->count);
}

void SaveableDecimal::Add(const engine::Decimal& toAdd) {
  SetCount(_state->count + toAdd);
}

bool SaveableDecimal::Consume(const engine::Decimal& consume) {
  // Spending the exact amount is allowed: 5 of 5 leaves 0.
  if (_state->count < consume) return false;
  SetCount(_state->count - consume);
  Save();
  return true;
}

void SaveableDecimal::Save() const {
  // Cleared so that a callback already scheduled does not write the same amount again.
  _state->pending = false;
  SetDecimal(_state->name, _state->count);
}

void SaveableDecimal::SavePending() const {
  if (_state->pending) Save();
}

void SaveableDecimal::ScheduleSave() {
  _state->pending = true;
  const int64_t frame = engine::Time::frameCount();
  // Three changes in one frame schedule one callback, which writes the last amount.
  if (frame == _frameLastSave) return;
  _frameLastSave = frame;
  // Captures the state instead of this, so the save works even if the object is gone by then.
  Coroutines::ActionDelayed([state = _state] {
    if (!state->pending) return;
    state->pending = false;
    SetDecimal(state->name, state->count);
  });
}

void SaveableDecimal::SetDecimal(std::string_view key, const engine::Decimal& value) {
  EncryptedPrefs::Write(key, value.ToString());
}

engine::Decimal SaveableDecimal::GetDecimal(std::string_view key,
                                            const engine::Decimal& defaultValue) {
  engine::Decimal value = defaultValue;
  EncryptedPrefs::Read(key, "is not an amount of 0 or more", [&](std::string_view text) {
    const std::optional<engine::Decimal> parsed = engine::Decimal::Parse(text);
    // Refusing the text leaves the default in place and has the stored value kept aside.
    if (!parsed || parsed->IsNegative()) return false;
    value = *parsed;
    return true;
  });
  return value;
}
