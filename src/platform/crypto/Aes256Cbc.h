#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/crypto/Bytes.h"

namespace engine {

// AES-256 in CBC mode with PKCS#7 padding through OpenSSL's EVP cipher interface.
// One key and IV per object, so the same plain bytes always give the same cipher bytes.
class Aes256Cbc {
 public:
  using Key = std::array<std::uint8_t, 32>;
  using Iv = std::array<std::uint8_t, 16>;

  // A zero IV unless one is given.
  explicit Aes256Cbc(const Key& key, const Iv& iv = {});

  // Whole padded blocks; empty input gives one block of padding.
  Bytes Encrypt(std::span<const std::uint8_t> plain) const;
  // The plain bytes, or nothing when the length is not whole blocks or the padding is wrong.
  std::optional<Bytes> Decrypt(std::span<const std::uint8_t> cipher) const;

 private:
  std::optional<Bytes> Run(std::span<const std::uint8_t> input, bool encrypt) const;

  Key _key;
  Iv _iv;
};

}  // namespace engine
