#include "persistence/EncryptedPrefs.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"

namespace {

// Names are the game's fixed set of counters; the bound only guards against a caller that makes
// up names, whose keys are then encrypted each time.
constexpr size_t kMostCachedNames = 256;

// The stored key of a name, encrypted once per run: the key is the same cipher text every time,
// and the counters are written nearly every frame.
std::string EncryptedName(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, std::string, std::less<>> keys;
  const std::lock_guard lock(mutex);
  if (const auto found = keys.find(name); found != keys.end()) return found->second;
  std::string key = CryptorgraphyCreditsHelper::Encrypt(name);
  // An empty key is a failed encryption, which is tried again next time.
  if (!key.empty() && keys.size() < kMostCachedNames) keys.emplace(name, key);
  return key;
}

EncryptedPrefs::Status KeptAside(engine::PrefsStore& store, std::string_view storedKey,
                                 std::string_view name, std::string_view reason) {
  UnreadablePrefs::Keep(store, storedKey, name, reason);
  return EncryptedPrefs::Status::Unreadable;
}

}  // namespace

void EncryptedPrefs::Write(std::string_view name, std::string_view text) {
  if (engine::PrefsStore* store = PlayerPrefsManager::Store())
    store->SetString(EncryptedName(name), CryptorgraphyCreditsHelper::Encrypt(text));
}

EncryptedPrefs::Status EncryptedPrefs::Read(std::string_view name, std::string_view rejected,
                                            const Reader& read) {
  return ReadStored(EncryptedName(name), name, rejected, read);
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
