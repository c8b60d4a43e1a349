#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace engine {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks) through OpenSSL.
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> data);
  // The decoded bytes, or nothing when the text is not padded standard Base64.
  static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace engine
