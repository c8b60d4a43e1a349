/*
 * Copies a preference value its reader refused to a second key and logs the outcome. Keep compares
 * the value with any copy already there and then stays silent, warns, or stores the copy; it
 * leaves the original as it is.
 */
#include "persistence/UnreadablePrefs.h"

#include <optional>

#include "platform/engine/Log.h"

std::string UnreadablePrefs::BackupKey(std::string_view key) {
  return std::string(key) + std::string(kSuffix);
}

void UnreadablePrefs::Keep(engine::PrefsStore& store, std::string_view storedKey,
                           std::string_view name, std::string_view reason) {
  const std::optional<engine::PrefsValue> value = store.GetValue(storedKey);
  if (!value) return;
  const std::string backupKey = BackupKey(storedKey);
  const std::optional<engine::PrefsValue> kept = store.GetValue(backupKey);
  // With "abc" stored, a copy of "abc" ends here, a copy of "xyz" stays and draws the warning
  // below, and with no copy yet "abc" is written and logged as an error.
  if (kept == value) return;  // reported when it was kept
  const std::string what =
      "### [PREFS]: the stored \"" + std::string(name) + "\" " + std::string(reason) + "; ";
  const std::string backupName = "\"" + BackupKey(name) + "\"";
  if (kept) {
    engine::Log::Warning(what + backupName +
                         " already keeps an earlier unreadable value; using the default");
    return;
  }
  store.SetValue(backupKey, *value);
  engine::Log::Error(what + "kept under " + backupName + " and using the default");
}

std::string UnreadablePrefs::WrongKind(const engine::PrefsValue& stored,
                                       std::string_view expectedKind) {
  return std::string("is stored as ") + engine::PrefsKindName(stored) + ", not as " +
         std::string(expectedKind);
}
