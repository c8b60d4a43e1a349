#include "persistence/SaveableDecimal.h"

#include <optional>

#include "kit/Coroutines.h"
#include "persistence/EncryptedPrefs.h"
#include "platform/engine/Time.h"

SaveableDecimal::SaveableDecimal(std::string name) {
  Init(std::move(name));
}

void SaveableDecimal::Init(std::string name) {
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
  if (_state->count < consume) return false;
  SetCount(_state->count - consume);
  Save();
  return true;
}

void SaveableDecimal::Save() const {
  SetDecimal(_state->name, _state->count);
}

void SaveableDecimal::ScheduleSave() {
  const int64_t frame = engine::Time::frameCount();
  if (frame == _frameLastSave) return;
  _frameLastSave = frame;
  Coroutines::ActionDelayed([state = _state] { SetDecimal(state->name, state->count); });
}

void SaveableDecimal::SetDecimal(std::string_view key, const engine::Decimal& value) {
  EncryptedPrefs::Write(key, value.ToString());
}

engine::Decimal SaveableDecimal::GetDecimal(std::string_view key,
                                            const engine::Decimal& defaultValue) {
  const std::optional<std::string> text = EncryptedPrefs::Read(key, defaultValue.ToString());
  if (!text) return defaultValue;
  return engine::Decimal::Parse(*text).value_or(defaultValue);
}
