#include "persistence/EncryptedPrefs.h"

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "platform/engine/Log.h"

void EncryptedPrefs::Write(std::string_view name, std::string_view text) {
  if (engine::PrefsStore* store = PlayerPrefsManager::Store())
    store->SetString(CryptorgraphyCreditsHelper::Encrypt(name),
                     CryptorgraphyCreditsHelper::Encrypt(text));
}

std::optional<std::string> EncryptedPrefs::Read(std::string_view name,
                                                std::string_view defaultText) {
  engine::PrefsStore* store = PlayerPrefsManager::Store();
  if (!store) return std::string(defaultText);
  const std::string stored = store->GetString(CryptorgraphyCreditsHelper::Encrypt(name),
                                              CryptorgraphyCreditsHelper::Encrypt(defaultText));
  std::optional<std::string> text = CryptorgraphyCreditsHelper::Decrypt(stored);
  if (!text) {
    engine::Log::Warning("### [PREFS]: the stored value of \"" + std::string(name) +
                         "\" cannot be decrypted; using the default and keeping the entry");
  }
  return text;
}
