#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/DateTime.h"
#include "platform/store/PrefsStore.h"

// The game's facade over the preference store: every key is stored with two underscores in
// front ("tutorial_step" lives at "__tutorial_step"), and doubles, booleans and date-times are
// kept in the store's three kinds. Callers always name the external key. A stored value that
// is not what its getter reads (another kind, text that is not a number, a float that is not
// finite) gives the default and is kept aside under its key + "_unreadable".
class PlayerPrefsManager {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetString(std::string_view key, const std::string& value);
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  // Stored as text with up to 15 significant digits; text that is not a finite number reads as
  // the default.
  static void SetDouble(std::string_view key, double value);
  static double GetDouble(std::string_view key, double defaultValue = 0);
  // Stored as 1 or 0; only a stored 1 reads as true.
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  // Stored under key + "_dt" as the tick count in decimal text, without a time zone.
  static void SetDateTime(std::string_view key, engine::DateTime value);
  // The stored date-time, or the current UTC time of the engine's clock.
  static engine::DateTime GetDateTime(std::string_view key);
  // The stored date-time, or dtDefault when missing or unreadable (logged).
  static engine::DateTime GetDateTime(std::string_view key, engine::DateTime dtDefault);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Writes every pending change to disk now.
  static void Save();
  // Makes the changes of `write` and commits them to disk in one transaction, so a crash
  // keeps all of them or none (a background commit never takes only a part).
  static void SaveTogether(const std::function<void()>& write);
  // Progress is never wiped through the facade: this clears nothing.
  static void DeleteAll() {}

  // The store key of an external key.
  static std::string StoredKey(std::string_view key);
  // The external key under which SetDateTime keeps `key`: key + "_dt".
  static std::string DateTimeKey(std::string_view key);
  // The store the game's preferences live in; null, with an error logged once, when none is open.
  static engine::PrefsStore* Store();

 private:
  // The value of the key when it holds a T; nothing when missing or of another kind (kept aside).
  template <typename T>
  static std::optional<T> Read(std::string_view key);
  static void KeepUnreadable(std::string_view key, std::string_view reason);

  static constexpr std::string_view _prefix = "_";
};
