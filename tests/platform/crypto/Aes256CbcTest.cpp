/*
 * Checks AES-256 in CBC mode with padding: round trips, a standard vector, refusal of malformed
 * input, and one object reused across calls, copies and threads. Most tests encrypt a short text
 * under the key from TestKey and compare whole byte strings. That works because a fixed key and IV
 * always give the same cipher text. Decrypt answers with an optional, which is empty when the
 * input is refused.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

Aes256Cbc::Key TestKey() {
  Aes256Cbc::Key key{};
  // The values run 1, 8, 15 and so on; the last of the 32 is 31 * 7 + 1 = 218, so the cast loses
  // nothing and no two key bytes are equal.
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return key;
}

class Aes256CbcRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(Aes256CbcRoundTrip, PadsToWholeBlocksAndDecryptsBack) {
  const Aes256Cbc aes(TestKey());
  const Bytes plain = ToBytes(GetParam());
  const Bytes cipher = aes.Encrypt(plain);
  // Padding adds at least one byte, so 15 bytes become 16 but 16 become 32, and the empty text
  // still fills one block.
  EXPECT_EQ(cipher.size(), (plain.size() / 16 + 1) * 16);
  // A second call must start from the IV again; chaining on from the previous call's last block
  // would give other bytes.
  EXPECT_EQ(aes.Encrypt(plain), cipher);
  EXPECT_EQ(aes.Decrypt(cipher), plain);
}

// The lengths 0, 1, 15, 16 and 17 lie on both sides of a block boundary.
INSTANTIATE_TEST_SUITE_P(Lengths, Aes256CbcRoundTrip,
                         testing::Values("", "a", "fifteen bytes!!", "sixteen bytes!!!",
                                         "seventeen bytes!!", "Münzen: 1234567890.50 — ok"));

// NIST SP 800-38A F.2.5, first block: PKCS#7 appends a padding block after it.
TEST(Aes256Cbc, MatchesNistCbcVectorWithGivenIv) {
  const Aes256Cbc::Key key = {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae,
                              0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61,
                              0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};
  const Aes256Cbc::Iv iv = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                            0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
  const Bytes plain = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                       0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
  const Bytes expected = {0xf5, 0x8c, 0x4c, 0x04, 0xd6, 0xe5, 0xf1, 0xba,
                          0x77, 0x9e, 0xab, 0xfb, 0x5f, 0x7b, 0xfb, 0xd6};
  const Bytes cipher = Aes256Cbc(key, iv).Encrypt(plain);
  // Asserted rather than expected, because the next line reads 16 bytes and would run past the end
  // of a shorter result.
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), expected);
}

TEST(Aes256Cbc, ZeroIvIsTheDefault) {
  const Bytes plain = ToBytes("same text");
  EXPECT_EQ(Aes256Cbc(TestKey()).Encrypt(plain), Aes256Cbc(TestKey(), {}).Encrypt(plain));
  Aes256Cbc::Iv other{};
  other[0] = 1;
  EXPECT_NE(Aes256Cbc(TestKey()).Encrypt(plain), Aes256Cbc(TestKey(), other).Encrypt(plain));
}

TEST(Aes256Cbc, RejectsWrongPadding) {
  const Aes256Cbc aes(TestKey());
  Bytes cipher = aes.Encrypt(ToBytes("sixteen bytes!!!"));
  // The second block is all padding (sixteen 0x10); flipping the matching bit of the
  // previous cipher block turns its last byte into 0x11, which no padding can be.
  cipher[15] ^= 0x01;
  EXPECT_FALSE(aes.Decrypt(cipher).has_value());
}

TEST(Aes256Cbc, RejectsLengthsThatAreNotWholeBlocks) {
  const Aes256Cbc aes(TestKey());
  const Bytes cipher = aes.Encrypt(ToBytes("some text"));
  // Zero is a multiple of 16, yet it is refused: even an empty text encrypts to a full block.
  EXPECT_FALSE(aes.Decrypt({}).has_value());
  EXPECT_FALSE(aes.Decrypt(Bytes(cipher.begin(), cipher.end() - 1)).has_value());
  Bytes longer = cipher;
  longer.push_back(0);
  EXPECT_FALSE(aes.Decrypt(longer).has_value());
}

// Each call starts afresh on the object's contexts: a failed decryption leaves nothing behind
// for the next call, whichever direction it goes.
TEST(Aes256Cbc, CallsAfterAFailureGiveTheSameBytes) {
  const Aes256Cbc aes(TestKey());
  const Bytes plain = ToBytes("seventeen bytes!!");
  const Bytes cipher = aes.Encrypt(plain);
  Bytes badPadding = cipher;
  // The cipher text has 32 bytes, so this is byte 15, which CBC mixes into the last byte of the
  // second block. The fifteen padding bytes 0x0f then end in 0x0e, and the bytes before it no
  // longer agree with that count.
  badPadding[cipher.size() - 17] ^= 0x01;
  // The first block alone decrypts to plain text ending in '!', which is no padding.
  const Bytes firstBlock(cipher.begin(), cipher.begin() + 16);
  const Bytes notWholeBlocks(cipher.begin(), cipher.end() - 1);
  for (const Bytes& bad : {badPadding, firstBlock, notWholeBlocks}) {
    EXPECT_EQ(aes.Decrypt(cipher), plain);
    EXPECT_FALSE(aes.Decrypt(bad).has_value());
    EXPECT_EQ(aes.Decrypt(cipher), plain);
    EXPECT_FALSE(aes.Decrypt(bad).has_value());
    EXPECT_EQ(aes.Encrypt(plain), cipher);
  }
}

TEST(Aes256Cbc, CopiesAndMovesKeepTheKeyAndIv) {
  Aes256Cbc::Iv iv{};
  // An IV other than the default, so that a copy which kept only the key would be noticed.
  iv[3] = 9;
  Aes256Cbc original(TestKey(), iv);
  const Bytes plain = ToBytes("copied cipher");
  const Bytes cipher = original.Encrypt(plain);
  const Aes256Cbc copy = original;
  Aes256Cbc assigned(Aes256Cbc::Key{});
  assigned = copy;
  const Aes256Cbc moved = std::move(original);
  // The moved-from object is in the list too: it must go on working after the move.
  const Aes256Cbc* const all[] = {&original, &copy, &assigned, &moved};
  for (const Aes256Cbc* aes : all) {
    EXPECT_EQ(aes->Encrypt(plain), cipher);
    EXPECT_EQ(aes->Decrypt(cipher), plain);
  }
}

TEST(Aes256Cbc, OneObjectServesSeveralThreads) {
  const Aes256Cbc aes(TestKey());
  const Bytes plain = ToBytes("shared between threads");
  const Bytes cipher = aes.Encrypt(plain);
  // One counter for each thread, sized beforehand so that the references stay valid and no two
  // threads write to the same one. They are compared only after the joins.
  std::vector<int> wrong(4, 0);
  std::vector<std::thread> threads;
  for (int& count : wrong) {
    threads.emplace_back([&aes, &plain, &cipher, &count] {
      for (int i = 0; i < 500; ++i)
        count += aes.Encrypt(plain) != cipher || aes.Decrypt(cipher) != plain;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace engine
