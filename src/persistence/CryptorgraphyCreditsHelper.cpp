/*
 * Encrypts text to Base64 and back, keeping one cipher per passphrase. The overloads without a
 * password pass the build's passphrase to the others, which get their cipher from GetEncryptor;
 * that builds and stores one only when the map has none. Decryption undoes the two steps in
 * reverse order and returns nothing at the first that fails.
 */
#include "persistence/CryptorgraphyCreditsHelper.h"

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
  // The map's transparent comparator allows a lookup by view, without building a string.
  const auto found = _encryptors.find(password);
  return found != _encryptors.end() ? found->second : AddEncryptor(password);
}

const engine::Aes256Cbc& CryptorgraphyCreditsHelper::AddEncryptor(std::string_view password) {
  const engine::Aes256Cbc::Key key = engine::Sha256::Of(engine::ToBytes(password));
  // Map elements stay in place when others are inserted, so references handed out earlier remain
  // valid.
  return _encryptors.emplace(std::string(password), engine::Aes256Cbc(key)).first->second;
}
