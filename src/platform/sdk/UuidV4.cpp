/*
 * Makes and checks identifiers with the same dash positions and the same lower-case digits, so
 * whatever MakeUuidV4 returns passes IsUuidV4.
 */
#include "platform/sdk/UuidV4.h"

#include <array>
#include <cstdint>
#include <random>

namespace engine {
namespace {

constexpr size_t kTextLength = 36;
constexpr std::string_view kHex = "0123456789abcdef";

bool IsDashAt(size_t i) {
  return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

std::string MakeUuidV4() {
  std::random_device device;
  std::array<uint8_t, 16> bytes{};
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
  // Byte 6 supplies characters 14 and 15 of the text, so 0xab becomes 0x4b and character 14 is
  // '4'.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 10xx
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Tests the length written so far: after four bytes it is 8, and a dash goes in before the
    // fifth.
    if (IsDashAt(text.size())) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

bool IsUuidV4(std::string_view text) {
  if (text.size() != kTextLength) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool ok = IsDashAt(i) ? text[i] == '-' : kHex.find(text[i]) != std::string_view::npos;
    if (!ok) return false;
  }
  // A digit's position in kHex is its value, so 8 to 11 means '8' to 'b'.
  return text[14] == '4' && kHex.find(text[19]) >= 8 && kHex.find(text[19]) <= 11;
}

}  // namespace engine
