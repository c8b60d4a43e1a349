/*
 * Saves text encrypted and reads it back, telling a missing entry from an unusable one. Read
 * encrypts the name to get the store key and hands over to ReadStored, which takes a ready key and
 * checks type, decryption and content in that order. A stored value that fails a check goes
 * through KeptAside, so it is set aside before the caller sees Unreadable.
 */
#include "persistence/EncryptedPrefs.h"

#include <optional>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"

namespace {

EncryptedPrefs::Status KeptAside(engine::PrefsStore& store, std::string_view storedKey,
                                 std::string_view name, std::string_view reason) {
  UnreadablePrefs::Keep(store, storedKey, name, reason);
  return EncryptedPrefs::Status::Unreadable;
}

}  // namespace

void EncryptedPrefs::Write(std::string_view name, std::string_view text) {
  if (engine::PrefsStore* store = PlayerPrefsManager::Store())
    store->SetString(CryptorgraphyCreditsHelper::Encrypt(name),
                     CryptorgraphyCreditsHelper::Encrypt(text));
}

EncryptedPrefs::Status EncryptedPrefs::Read(std::string_view name, std::string_view rejected,
                                            const Reader& read) {
  return ReadStored(CryptorgraphyCreditsHelper::Encrypt(name), name, rejected, read);
}

EncryptedPrefs::Status EncryptedPrefs::ReadStored(std::string_view storedKey, std::string_view name,
                                                  std::string_view rejected, const Reader& read) {
  engine::PrefsStore* store = PlayerPrefsManager::Store();
  // A missing store ends as Missing too, so past the next check the store pointer is not null.
  const std::optional<engine::PrefsValue> value = store ? store->GetValue(storedKey) : std::nullopt;
  if (!value) return Status::Missing;
  const std::string* cipher = std::get_if<std::string>(&*value);
  if (!cipher)
    return KeptAside(*store, storedKey, name, UnreadablePrefs::WrongKind(*value, "string"));
  const std::optional<std::string> text = CryptorgraphyCreditsHelper::Decrypt(*cipher);
  if (!text) return KeptAside(*store, storedKey, name, "cannot be decrypted");
  // Valid padding alone does not prove the text is meaningful, so the reader has the last word.
  if (!read(*text)) return KeptAside(*store, storedKey, name, rejected);
  return Status::Read;
}
