/*
 * Checks how EncryptedJsonPrefs stores JSON text and reports what it finds on reading. Write
 * encrypts the text into the preference store; Read decrypts it and hands it to a reader, whose
 * answer decides whether the document counts as read. Text that fails on the way is copied under a
 * second key, so that a later write cannot lose it.
 */
#include "persistence/EncryptedJsonPrefs.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"

namespace {

using EncryptedJsonPrefsTest = persistence_testing::PrefsTest;
using Status = EncryptedJsonPrefs::Status;

// A reader that takes any text and remembers it.
auto Taking(std::string* text) {
  // The text is copied, as the view need not outlive the call. The string behind `text` must live
  // as long as the returned reader.
  return [text](std::string_view json) {
    *text = std::string(json);
    return true;
  };
}

TEST_F(EncryptedJsonPrefsTest, ADocumentIsStoredEncryptedUnderThePrefixedKeyAndReadBack) {
  EncryptedJsonPrefs::Write("shop_data", R"({"bought":[1,2]})");

  // Looks into the store directly to see the raw form: the key has gained "__" and the value is
  // the cipher text.
  EXPECT_EQ(store->GetString("__shop_data", ""),
            CryptorgraphyCreditsHelper::Encrypt(R"({"bought":[1,2]})"));
  std::string text;
  EXPECT_EQ(EncryptedJsonPrefs::Read("shop_data", Taking(&text)), Status::Read);
  EXPECT_EQ(text, R"({"bought":[1,2]})");
}

TEST_F(EncryptedJsonPrefsTest, NothingStoredIsMissingAndTheReaderIsNotAsked) {
  bool asked = false;
  const auto status = EncryptedJsonPrefs::Read("shop_data", [&](std::string_view) {
    asked = true;
    return true;
  });
  EXPECT_EQ(status, Status::Missing);
  EXPECT_FALSE(asked);
  EXPECT_FALSE(PlayerPrefsManager::HasKey("shop_data_unreadable"));
}

TEST_F(EncryptedJsonPrefsTest, AnUnreadableDocumentIsKeptAsItWasStoredWithOneError) {
  struct Case {
    std::string stored;
    bool readerTakesIt;
  };
  // One case for each stage that can fail: Base64, decryption and the reader. The first two have a
  // willing reader, so the failure must come from an earlier stage.
  const Case cases[] = {
      {"%%% not base64 %%%", true},
      {"AAAAAAAAAAAAAAAAAAAAAA==", true},  // Base64, but no valid padding once decrypted
      {CryptorgraphyCreditsHelper::Encrypt("{\"a\":"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerPrefsManager::DeleteKey("shop_data_unreadable");  // each a first damage
    PlayerPrefsManager::SetString("shop_data", c.stored);
    log.Clear();

    const auto status =
        EncryptedJsonPrefs::Read("shop_data", [&](std::string_view) { return c.readerTakesIt; });

    EXPECT_EQ(status, Status::Unreadable);
    EXPECT_EQ(PlayerPrefsManager::GetString("shop_data_unreadable"), c.stored);
    EXPECT_EQ(PlayerPrefsManager::GetString("shop_data"), c.stored);  // the caller decides
    EXPECT_EQ(log.Count("kept under \"shop_data_unreadable\""), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

}  // namespace
