#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Aes256Cbc.h"

// The symmetric encryption of stored text: AES-256-CBC keyed with the SHA-256 of a passphrase,
// a zero IV and PKCS#7 padding, as standard Base64. One plain text always gives one cipher text,
// so an encrypted key can be found again by encrypting its name.
class CryptorgraphyCreditsHelper {
 public:
  // With the build's passphrase.
  static std::string Encrypt(std::string_view plainText) { return EncryptString(plainText); }
  static std::optional<std::string> Decrypt(std::string_view cipherText) {
    return DecryptString(cipherText);
  }
  static std::string EncryptString(std::string_view plainText);
  static std::optional<std::string> DecryptString(std::string_view cipherText);

  // The UTF-8 bytes of the text, encrypted with the passphrase's cipher, as Base64.
  static std::string EncryptString(std::string_view plainText, std::string_view password);
  // The text back; nothing when it is not Base64 or the last block has no valid padding.
  static std::optional<std::string> DecryptString(std::string_view cipherText,
                                                  std::string_view password);

 private:
  // The cipher of a passphrase, made on first use; callable from any thread.
  static const engine::Aes256Cbc& GetEncryptor(std::string_view password);
  static const engine::Aes256Cbc& AddEncryptor(std::string_view password);

  using Encryptors = std::map<std::string, engine::Aes256Cbc, std::less<>>;
  // Made on first use and never destroyed: its ciphers hold OpenSSL contexts, which must not be
  // freed after OpenSSL's own clean-up at exit, and that runs before static objects made earlier
  // are destroyed.
  static Encryptors& GetEncryptors();
};
