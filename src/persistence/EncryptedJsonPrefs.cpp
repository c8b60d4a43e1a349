#include "persistence/EncryptedJsonPrefs.h"

#include <optional>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "platform/engine/Log.h"

void EncryptedJsonPrefs::Write(std::string_view key, std::string_view jsonText) {
  PlayerPrefsManager::SetString(key, CryptorgraphyCreditsHelper::Encrypt(jsonText));
}

EncryptedJsonPrefs::Status EncryptedJsonPrefs::Read(
    std::string_view key, const std::function<bool(std::string_view)>& read) {
  if (!PlayerPrefsManager::HasKey(key)) return Status::Missing;
  const std::string stored = PlayerPrefsManager::GetString(key, "");
  const std::optional<std::string> text = CryptorgraphyCreditsHelper::Decrypt(stored);
  if (!text) {
    KeepUnreadable(key, stored, "does not decrypt");
    return Status::Unreadable;
  }
  if (!read(*text)) {
    KeepUnreadable(key, stored, "is not a readable document");
    return Status::Unreadable;
  }
  return Status::Read;
}

std::string EncryptedJsonPrefs::UnreadableKey(std::string_view key) {
  return std::string(key) + std::string(kUnreadableSuffix);
}

void EncryptedJsonPrefs::KeepUnreadable(std::string_view key, const std::string& stored,
                                        std::string_view reason) {
  const std::string backupKey = UnreadableKey(key);
  PlayerPrefsManager::SetString(backupKey, stored);
  engine::Log::Error("### [PREFS]: the stored \"" + std::string(key) + "\" " + std::string(reason) +
                     "; kept under \"" + backupKey + "\" and starting without it");
}
