#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// A run of raw bytes, as the cipher and encoding wrappers take and give them.
using Bytes = std::vector<std::uint8_t>;

// The bytes of a text, unchanged (UTF-8 text stays UTF-8).
inline Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace engine
