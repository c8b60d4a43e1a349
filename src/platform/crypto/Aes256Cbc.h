#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/crypto/Bytes.h"

namespace engine {

// AES-256 in CBC mode with PKCS#7 padding through OpenSSL's EVP cipher interface.
// One key and IV per object, so the same plain bytes always give the same cipher bytes.
// The key schedule is made once per object; one call at a time runs on its cipher contexts, so
// an object may be shared between threads. Its contexts are OpenSSL's: an object kept for the
// whole run must not be destroyed after OpenSSL's clean-up at exit.
class Aes256Cbc {
 public:
  using Key = std::array<std::uint8_t, 32>;
  using Iv = std::array<std::uint8_t, 16>;

  // A zero IV unless one is given.
  explicit Aes256Cbc(const Key& key, const Iv& iv = {});
  // A copy has contexts of its own; moving copies, so what is moved from still works.
  Aes256Cbc(const Aes256Cbc& other);
  Aes256Cbc& operator=(const Aes256Cbc& other);
  ~Aes256Cbc();

  // Whole padded blocks; empty input gives one block of padding.
  Bytes Encrypt(std::span<const std::uint8_t> plain) const;
  // The plain bytes, or nothing when the length is not whole blocks or the padding is wrong.
  std::optional<Bytes> Decrypt(std::span<const std::uint8_t> cipher) const;

 private:
  struct Contexts;

  std::optional<Bytes> Run(std::span<const std::uint8_t> input, bool encrypt) const;

  Key _key;
  Iv _iv;
  std::unique_ptr<Contexts> _contexts;  // never null
};

}  // namespace engine
