#include "persistence/PlayerPrefsManager.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "persistence/ParseWhole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

constexpr std::string_view kDateTimeSuffix = "_dt";

std::string DoubleText(double value) {
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, written.ptr);
}

std::string DateTimeKey(std::string_view key) {
  return std::string(key) + std::string(kDateTimeSuffix);
}

}  // namespace

std::string PlayerPrefsManager::StoredKey(std::string_view key) {
  return std::string(_prefix) + "_" + std::string(key);
}

engine::PrefsStore* PlayerPrefsManager::Store() {
  engine::PrefsStore* store = engine::PrefsStore::Current();
  static bool reported = false;
  if (!store && !reported) {
    engine::Log::Error("### [PREFS]: no preference store is open; preferences are not kept");
    reported = true;
  }
  return store;
}

void PlayerPrefsManager::SetInt(std::string_view key, int value) {
  if (engine::PrefsStore* store = Store()) store->SetInt(StoredKey(key), value);
}

int PlayerPrefsManager::GetInt(std::string_view key, int defaultValue) {
  engine::PrefsStore* store = Store();
  return store ? store->GetInt(StoredKey(key), defaultValue) : defaultValue;
}

void PlayerPrefsManager::SetString(std::string_view key, const std::string& value) {
  if (engine::PrefsStore* store = Store()) store->SetString(StoredKey(key), value);
}

std::string PlayerPrefsManager::GetString(std::string_view key, const std::string& defaultValue) {
  engine::PrefsStore* store = Store();
  return store ? store->GetString(StoredKey(key), defaultValue) : defaultValue;
}

void PlayerPrefsManager::SetFloat(std::string_view key, float value) {
  if (engine::PrefsStore* store = Store()) store->SetFloat(StoredKey(key), value);
}

float PlayerPrefsManager::GetFloat(std::string_view key, float defaultValue) {
  engine::PrefsStore* store = Store();
  return store ? store->GetFloat(StoredKey(key), defaultValue) : defaultValue;
}

void PlayerPrefsManager::SetDouble(std::string_view key, double value) {
  SetString(key, DoubleText(value));
}

double PlayerPrefsManager::GetDouble(std::string_view key, double defaultValue) {
  return ParseWhole<double>(GetString(key, DoubleText(defaultValue))).value_or(defaultValue);
}

void PlayerPrefsManager::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsManager::GetBool(std::string_view key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsManager::SetDateTime(std::string_view key, engine::DateTime value) {
  SetString(DateTimeKey(key), std::to_string(value.Ticks()));
}

engine::DateTime PlayerPrefsManager::GetDateTime(std::string_view key) {
  return GetDateTime(key, engine::Engine::Current()->clock().UtcNow());
}

engine::DateTime PlayerPrefsManager::GetDateTime(std::string_view key, engine::DateTime dtDefault) {
  const std::string storedKey = DateTimeKey(key);
  if (!HasKey(storedKey)) return dtDefault;
  const std::string text = GetString(storedKey);
  const std::optional<int64_t> ticks = ParseWhole<int64_t>(text);
  const std::optional<engine::DateTime> value =
      ticks ? engine::DateTime::FromTicks(*ticks) : std::nullopt;
  if (!value) {
    engine::Log::Warning("### [PREFS]: the date-time at \"" + StoredKey(storedKey) +
                         "\" is not a valid tick count (\"" + text + "\"); using the default");
  }
  return value.value_or(dtDefault);
}

bool PlayerPrefsManager::HasKey(std::string_view key) {
  engine::PrefsStore* store = Store();
  return store && store->HasKey(StoredKey(key));
}

void PlayerPrefsManager::DeleteKey(std::string_view key) {
  if (engine::PrefsStore* store = Store()) store->DeleteKey(StoredKey(key));
}

void PlayerPrefsManager::Save() {
  if (engine::PrefsStore* store = Store()) store->Save();
}
