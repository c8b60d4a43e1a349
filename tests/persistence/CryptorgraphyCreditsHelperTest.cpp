#include "persistence/CryptorgraphyCreditsHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Computed with: openssl enc -aes-256-cbc -K <sha256 hex of kPassword> -iv 0...0 -base64 -A
constexpr const char* kPassword = "merge-idle fixed passphrase 0123";

struct KnownCipher {
  std::string plain;
  std::string cipher;
};

TEST(CryptorgraphyCreditsHelper, MatchesOpenSslByteForByte) {
  const KnownCipher known[] = {
      {"", "jPhra63U9k5kOScy0FYwuw=="},
      {"World1_coins", "OLXLH5/zP/Bps1EpTDfRPQ=="},
      {"12345.50", "k1N4krCqayMOEPKW14av5g=="},
      {"h\xc3\xa9llo w\xc3\xb6rld, a text longer than one block",
       "WJbIi/y2m8Y6Ev+FQlljoKbbWEe5BN+he1SMeHQjEbQHr4F45WhasGqOGMATRWb5"},
  };
  for (const KnownCipher& entry : known) {
    SCOPED_TRACE(entry.plain);
    EXPECT_EQ(CryptorgraphyCreditsHelper::EncryptString(entry.plain, kPassword), entry.cipher);
    EXPECT_EQ(CryptorgraphyCreditsHelper::DecryptString(entry.cipher, kPassword), entry.plain);
  }
}

TEST(CryptorgraphyCreditsHelper, BuildPassphraseIsDeterministicAndRoundTrips) {
  for (const std::string text : {"", "World1_coins", "{\"data\":[]}"}) {
    SCOPED_TRACE(text);
    const std::string once = CryptorgraphyCreditsHelper::Encrypt(text);
    EXPECT_EQ(CryptorgraphyCreditsHelper::Encrypt(text), once);
    EXPECT_NE(once, CryptorgraphyCreditsHelper::EncryptString(text, kPassword));
    EXPECT_EQ(CryptorgraphyCreditsHelper::Decrypt(once), text);
  }
}

TEST(CryptorgraphyCreditsHelper, TextThatDoesNotDecryptGivesNothing) {
  const std::string wrongKey = CryptorgraphyCreditsHelper::EncryptString("12345.50", "other");
  for (const std::string cipher : {"", "not base64!", "k1N4krCqayMOEPKW14av", "AAAA",
                                   "k1N4krCqayMOEPKW14av5g", wrongKey.c_str()}) {
    SCOPED_TRACE(cipher);
    EXPECT_EQ(CryptorgraphyCreditsHelper::DecryptString(cipher, kPassword), std::nullopt);
  }
}

}  // namespace
