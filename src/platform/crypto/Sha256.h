#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

// SHA-256 through OpenSSL's EVP digest interface.
class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  // The 32-byte digest of the bytes.
  static Digest Of(std::span<const std::uint8_t> data);
};

}  // namespace engine
