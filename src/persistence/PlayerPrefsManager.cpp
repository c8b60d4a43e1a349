/*
 * Setters turn the external key into a store key and hand the value to the open store, while
 * getters go through Read, which yields a value only when the stored kind matches. Doubles and
 * date-times are layered on strings and booleans on integers, so they share the same prefix and
 * kind check. A refused value goes to KeepUnreadable before the default is returned, so a later
 * write cannot destroy the only copy. The store is looked up anew for every access; with none
 * open, writes do nothing and reads give the default.
 */
#include "persistence/PlayerPrefsManager.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "persistence/ParseWhole.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

constexpr std::string_view kDateTimeSuffix = "_dt";

// The kind a getter wanted, for the log text of Read. The unspecialised case is the string one, so
// a further T would need its own specialisation to be named correctly.
template <typename T>
constexpr std::string_view kKindName = "string";
template <>
constexpr std::string_view kKindName<int> = "int";
template <>
constexpr std::string_view kKindName<float> = "float";

// Fifteen digits turn 0.1 + 0.2 into "0.3", but a double that needs 17 digits does not come back
// bit for bit. The longest text, such as "-1.23456789012345e-308", has 22 characters, so the
// buffer cannot overflow.
std::string DoubleText(double value) {
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, written.ptr);
}

}  // namespace

// HasKey and DeleteKey do not add this suffix, so for a date-time they must be given the key
// returned here.
std::string PlayerPrefsManager::DateTimeKey(std::string_view key) {
  return std::string(key) + std::string(kDateTimeSuffix);
}

std::string PlayerPrefsManager::StoredKey(std::string_view key) {
  std::string stored;
  // The 1 is for the separating underscore. An empty key gives the bare "__", which PrefsInspector
  // uses to recognise facade keys.
  stored.reserve(_prefix.size() + 1 + key.size());
  return stored.append(_prefix).append("_").append(key);
}

engine::PrefsStore* PlayerPrefsManager::Store() {
  engine::PrefsStore* store = engine::PrefsStore::Current();
  // Stays set for the whole process, so frequent reads without a store do not flood the log.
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
  return Read<int>(key).value_or(defaultValue);
}

void PlayerPrefsManager::SetString(std::string_view key, const std::string& value) {
  if (engine::PrefsStore* store = Store()) store->SetString(StoredKey(key), value);
}

std::string PlayerPrefsManager::GetString(std::string_view key, const std::string& defaultValue) {
  return Read<std::string>(key).value_or(defaultValue);
}

void PlayerPrefsManager::SetFloat(std::string_view key, float value) {
  if (engine::PrefsStore* store = Store()) store->SetFloat(StoredKey(key), value);
}

float PlayerPrefsManager::GetFloat(std::string_view key, float defaultValue) {
  const std::optional<float> value = Read<float>(key);
  // Only a value that was really stored is kept aside; a missing key falls through to the default
  // below.
  if (value && !std::isfinite(*value)) {
    KeepUnreadable(key, "is not a finite number");
    return defaultValue;
  }
  return value.value_or(defaultValue);
}

void PlayerPrefsManager::SetDouble(std::string_view key, double value) {
  SetString(key, DoubleText(value));
}

double PlayerPrefsManager::GetDouble(std::string_view key, double defaultValue) {
  const std::optional<std::string> text = Read<std::string>(key);
  if (!text) return defaultValue;
  // Text such as "12abc" or "1e999" gives nothing here, but "inf" and "nan" do parse, which is why
  // the finite check follows.
  const std::optional<double> value = ParseWhole<double>(*text);
  if (value && std::isfinite(*value)) return *value;
  KeepUnreadable(key, "is not a finite number");
  return defaultValue;
}

void PlayerPrefsManager::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsManager::GetBool(std::string_view key, bool defaultValue) {
  // The default travels as 1 or 0 and counts only when nothing usable is stored: a stored 2 reads
  // as false even if the default is true.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsManager::SetDateTime(std::string_view key, engine::DateTime value) {
  SetString(DateTimeKey(key), std::to_string(value.Ticks()));
}

engine::DateTime PlayerPrefsManager::GetDateTime(std::string_view key) {
  // The clock is read before the lookup, so an engine must be running even when a date-time is
  // stored.
  return GetDateTime(key, engine::Engine::Current()->clock().UtcNow());
}

engine::DateTime PlayerPrefsManager::GetDateTime(std::string_view key, engine::DateTime dtDefault) {
  const std::string dtKey = DateTimeKey(key);
  const std::optional<std::string> text = Read<std::string>(dtKey);
  if (!text) return dtDefault;
  const std::optional<int64_t> ticks = ParseWhole<int64_t>(*text);
  // A text can be a valid integer and still lie outside what FromTicks accepts; both failures
  // leave the value empty and are reported alike.
  const std::optional<engine::DateTime> value =
      ticks ? engine::DateTime::FromTicks(*ticks) : std::nullopt;
  if (!value) KeepUnreadable(dtKey, "is not a valid tick count");
  return value.value_or(dtDefault);
}

bool PlayerPrefsManager::HasKey(std::string_view key) {
  engine::PrefsStore* store = Store();
  return store && store->HasKey(StoredKey(key));
}

void PlayerPrefsManager::DeleteKey(std::string_view key) {
  if (engine::PrefsStore* store = Store()) store->DeleteKey(StoredKey(key));
}

template <typename T>
std::optional<T> PlayerPrefsManager::Read(std::string_view key) {
  engine::PrefsStore* store = Store();
  const std::optional<engine::PrefsValue> value =
      store ? store->GetValue(StoredKey(key)) : std::nullopt;
  if (!value) return std::nullopt;
  // Kinds are never converted: an int 5 read as a float counts as unreadable and gives the
  // caller's default.
  if (const T* typed = std::get_if<T>(&*value)) return *typed;
  KeepUnreadable(key, UnreadablePrefs::WrongKind(*value, kKindName<T>));
  return std::nullopt;
}

void PlayerPrefsManager::KeepUnreadable(std::string_view key, std::string_view reason) {
  if (engine::PrefsStore* store = Store())
    UnreadablePrefs::Keep(*store, StoredKey(key), key, reason);
}

void PlayerPrefsManager::Save() {
  if (engine::PrefsStore* store = Store()) store->Save();
}

void PlayerPrefsManager::SaveTogether(const std::function<void()>& write) {
  engine::PrefsStore* store = Store();
  if (!store) {
    // Without a store the callback still runs, so its other effects happen while its facade writes
    // do nothing.
    write();
    return;
  }
  store->BeginGroup();
  // The destructor ends the group even when the callback throws; otherwise the group would stay
  // open and hold back later commits.
  struct Close {
    engine::PrefsStore* store;
    ~Close() { store->EndGroup(); }
  } close{store};
  write();
}
