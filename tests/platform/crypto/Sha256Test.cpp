/*
 * Compares SHA-256 digests, written as lowercase hex, with published values for short inputs.
 */
#include "platform/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Bytes.h"

namespace engine {
namespace {

std::string Hex(const Sha256::Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : digest) {
    // The high half goes first, so 0xba becomes "ba" as in the published text.
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

struct DigestCase {
  std::string input;
  std::string hex;
  friend void PrintTo(const DigestCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.input);
  }
};

class Sha256Vectors : public testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Vectors, MatchesPublishedDigest) {
  EXPECT_EQ(Hex(Sha256::Of(ToBytes(GetParam().input))), GetParam().hex);
}

// The last input has 56 bytes. With the 0x80 marker and the 8-byte length that makes 65, one more
// than a block holds, so it exercises a second block.
INSTANTIATE_TEST_SUITE_P(
    Fips180, Sha256Vectors,
    testing::Values(
        DigestCase{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestCase{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        DigestCase{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"}));

}  // namespace
}  // namespace engine
