#include "persistence/CryptorgraphyCreditsHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Computed with: openssl enc -aes-256-cbc -K <sha256 hex of the password> -iv 0...0 -base64 -A
constexpr const char* kPassword = "merge-idle fixed passphrase 0123";
// Longer than a key: the whole of it is hashed, not only the 32 characters it shares with
// kPassword.
constexpr const char* kLongPassword = "merge-idle fixed passphrase 0123456789";

struct KnownCipher {
  std::string password;
  std::string plain;
  std::string cipher;
};

TEST(CryptorgraphyCreditsHelper, MatchesOpenSslByteForByte) {
  const KnownCipher known[] = {
      {kPassword, "", "jPhra63U9k5kOScy0FYwuw=="},
      {kPassword, "World1_coins", "OLXLH5/zP/Bps1EpTDfRPQ=="},
      {kPassword, "12345.50", "k1N4krCqayMOEPKW14av5g=="},
      {kPassword, "h\xc3\xa9llo w\xc3\xb6rld, a text longer than one block",
       "WJbIi/y2m8Y6Ev+FQlljoKbbWEe5BN+he1SMeHQjEbQHr4F45WhasGqOGMATRWb5"},
      {kLongPassword, "World1_coins", "z9/eItbP4ZuNOu+5fal7nQ=="},
      {kLongPassword, "12345.50", "g8Gst4jvLIujEY7MJKl3iQ=="},
  };
  for (const KnownCipher& entry : known) {
    SCOPED_TRACE(entry.password + " / " + entry.plain);
    EXPECT_EQ(CryptorgraphyCreditsHelper::EncryptString(entry.plain, entry.password), entry.cipher);
    EXPECT_EQ(CryptorgraphyCreditsHelper::DecryptString(entry.cipher, entry.password), entry.plain);
  }
}

// Every player's store was written under the shipped passphrase: a build with another one could
// read none of it.
TEST(CryptorgraphyCreditsHelper, TheShippedPassphraseStillReadsWhatPlayersStored) {
  EXPECT_EQ(CryptorgraphyCreditsHelper::Encrypt("World1_coins"), "cjkhFruM66S4UDWjjid/Kw==");
  EXPECT_EQ(CryptorgraphyCreditsHelper::Decrypt("o+JPRRzu4ROtylDRMYfhLg=="), "12345.50");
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
