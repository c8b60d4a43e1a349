#include "persistence/CryptorgraphyCreditsHelper.h"

#include <mutex>

#include "BuildSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Sha256.h"

std::string CryptorgraphyCreditsHelper::EncryptString(std::string_view plainText) {
  return EncryptString(plainText, build_settings::kPassDefault);
}

std::optional<std::string> CryptorgraphyCreditsHelper::DecryptString(std::string_view cipherText) {
  return DecryptString(cipherText, build_settings::kPassDefault);
}

std::string CryptorgraphyCreditsHelper::EncryptString(std::string_view plainText,
                                                      std::string_view password) {
  return engine::Base64::Encode(GetEncryptor(password).Encrypt(engine::ToBytes(plainText)));
}

std::optional<std::string> CryptorgraphyCreditsHelper::DecryptString(std::string_view cipherText,
                                                                     std::string_view password) {
  const std::optional<engine::Bytes> cipher = engine::Base64::Decode(cipherText);
  if (!cipher) return std::nullopt;
  const std::optional<engine::Bytes> plain = GetEncryptor(password).Decrypt(*cipher);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

const engine::Aes256Cbc& CryptorgraphyCreditsHelper::GetEncryptor(std::string_view password) {
  // Entries are never removed, so what is handed out stays valid after the lock is released.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  const auto found = GetEncryptors().find(password);
  return found != GetEncryptors().end() ? found->second : AddEncryptor(password);
}

const engine::Aes256Cbc& CryptorgraphyCreditsHelper::AddEncryptor(std::string_view password) {
  const engine::Aes256Cbc::Key key = engine::Sha256::Of(engine::ToBytes(password));
  return GetEncryptors().try_emplace(std::string(password), key).first->second;
}

CryptorgraphyCreditsHelper::Encryptors& CryptorgraphyCreditsHelper::GetEncryptors() {
  static Encryptors* const encryptors = new Encryptors;
  return *encryptors;
}
