/*
 * Stores JSON text encrypted under a facade key and reads it back. Write gives PlayerPrefsManager
 * the plain key, while Read and KeepAside work on the store's own entry and so translate the key
 * with StoredKey first. Decrypting and judging the text is left to EncryptedPrefs::ReadStored.
 */
#include "persistence/EncryptedJsonPrefs.h"

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"

void EncryptedJsonPrefs::Write(std::string_view key, std::string_view jsonText) {
  PlayerPrefsManager::SetString(key, CryptorgraphyCreditsHelper::Encrypt(jsonText));
}

EncryptedJsonPrefs::Status EncryptedJsonPrefs::Read(std::string_view key,
                                                    const EncryptedPrefs::Reader& read) {
  return EncryptedPrefs::ReadStored(PlayerPrefsManager::StoredKey(key), key,
                                    "is not a readable document", read);
}

void EncryptedJsonPrefs::KeepAside(std::string_view key, std::string_view reason) {
  // Without a store there is no entry to copy.
  if (engine::PrefsStore* store = PlayerPrefsManager::Store())
    UnreadablePrefs::Keep(*store, PlayerPrefsManager::StoredKey(key), key, reason);
}

std::string EncryptedJsonPrefs::UnreadableKey(std::string_view key) {
  return UnreadablePrefs::BackupKey(key);
}
