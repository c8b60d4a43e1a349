/*
 * Keeps an int in memory and in the encrypted store in step. Load fills the count through Getint;
 * Add and Consume go through SetCountWithin, which clamps, into SetCount, which stores the number
 * through Setint and then raises onChanged. Setint and Getint also serve callers that have only a
 * key.
 */
#include "persistence/SaveableInt.h"

#include <limits>
#include <optional>

#include "persistence/EncryptedPrefs.h"
#include "persistence/ParseWhole.h"
#include "platform/engine/Log.h"

SaveableInt::SaveableInt(std::string name) {
  Init(std::move(name));
}

void SaveableInt::Init(std::string name) {
  _name = std::move(name);
  Load();
}

void SaveableInt::Load() {
  // Assigned directly, since SetCount would write the value back and skip the event when it is
  // unchanged.
  _count = Getint(_name, 0);
  onChanged.Raise(_count);
}

void SaveableInt::SetCount(int value) {
  if (value == _count) return;
  _count = value;
  Save();
  onChanged.Raise(_count);
}

void SaveableInt::Add(int toAdd) {
  // Summed in long long: 2147483647 + 1 gives 2147483648 there, which SetCountWithin cuts to
  // 2147483647 instead of overflowing int.
  SetCountWithin(static_cast<long long>(_count) + toAdd);
}

bool SaveableInt::Consume(int consume) {
  if (_count < consume) return false;
  SetCountWithin(static_cast<long long>(_count) - consume);
  Save();
  return true;
}

void SaveableInt::Save() const {
  Setint(_name, _count);
}

void SaveableInt::SetCountWithin(long long value) {
  constexpr long long kMin = std::numeric_limits<int>::min();
  constexpr long long kMax = std::numeric_limits<int>::max();
  if (value < kMin || value > kMax) {
    engine::Log::Warning("### [PREFS]: \"" + _name + "\" would leave the int range; it stops at " +
                         (value > kMax ? "the largest" : "the smallest") + " value");
    value = value > kMax ? kMax : kMin;
  }
  SetCount(static_cast<int>(value));
}

void SaveableInt::Setint(std::string_view key, int value) {
  EncryptedPrefs::Write(key, std::to_string(value));
}

int SaveableInt::Getint(std::string_view key, int defaultValue) {
  int value = defaultValue;
  EncryptedPrefs::Read(key, "is not a whole number", [&](std::string_view text) {
    const std::optional<int> parsed = ParseWhole<int>(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
  });
  return value;
}
