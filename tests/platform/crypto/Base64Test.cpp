/*
 * Checks Base64 in both directions against the RFC 4648 vectors, on a longer run of bytes, and on
 * malformed text. Decode is strict: it returns an empty optional instead of skipping characters or
 * supplying absent padding.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct EncodingCase {
  std::string plain;
  std::string encoded;
  friend void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.plain);
  }
};

class Base64Rfc4648 : public testing::TestWithParam<EncodingCase> {};

TEST_P(Base64Rfc4648, EncodesAndDecodes) {
  EXPECT_EQ(Base64::Encode(ToBytes(GetParam().plain)), GetParam().encoded);
  EXPECT_EQ(Base64::Decode(GetParam().encoded), ToBytes(GetParam().plain));
}

INSTANTIATE_TEST_SUITE_P(TestVectors, Base64Rfc4648,
                         testing::Values(EncodingCase{"", ""}, EncodingCase{"f", "Zg=="},
                                         EncodingCase{"fo", "Zm8="}, EncodingCase{"foo", "Zm9v"},
                                         EncodingCase{"foob", "Zm9vYg=="},
                                         EncodingCase{"fooba", "Zm9vYmE="},
                                         EncodingCase{"foobar", "Zm9vYmFy"}));

// 201 bytes are 67 groups of three, giving 67 * 4 = 268 characters without padding. Three 0xFB
// bytes split into the six-bit values 62, 63, 47 and 59, which are '+', '/', 'v' and '7'.
TEST(Base64, LongInputHasNoLineBreaks) {
  const Bytes data(201, 0xFB);
  const std::string encoded = Base64::Encode(data);
  EXPECT_EQ(encoded.size(), 268u);
  EXPECT_EQ(encoded.find_first_not_of("+/v7"), std::string::npos);
  EXPECT_EQ(Base64::Decode(encoded), data);
}

class Base64Invalid : public testing::TestWithParam<std::string> {};

TEST_P(Base64Invalid, IsRejected) {
  EXPECT_FALSE(Base64::Decode(GetParam()).has_value());
}

// Covers short, misplaced and excess padding, whitespace, and the URL-safe alphabet. The last text
// needs its explicit length, or the string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Texts, Base64Invalid,
                         testing::Values("Zg", "Zg=", "Zm9vY", "Z===", "====", "Zg=a",
                                         "Zg==Zg==", " Zm9v", "Zm9v\n", "Zm9 v", "Zm-_",
                                         "Zm9v\tAAA", std::string("Zm\0v", 4)));

}  // namespace
}  // namespace engine
