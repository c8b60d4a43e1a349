/*
 * Checks how purchase counts are stored and what happens to stored documents the shop cannot fully
 * use. A test places a document or raw text under the shop's key before the shop first reads it,
 * then asks for counts or buys once more, which makes the shop write the document again. Records
 * that make no sense are dropped singly, while a document of the wrong shape is given up whole; in
 * both cases the former stored value is kept under a second key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/shop/ShopController.h"
#include "features/shop/ShopDataList.h"
#include "features/shop/ShopFixture.h"

namespace {

using engine::Decimal;

class ShopDataTest : public shop_testing::ShopFixture {};

TEST_F(ShopDataTest, TheStoredTextListsGradesInOrderOfFirstPurchase) {
  SetCoins(Decimal(1000000));
  shop->BuyShopItem(1, false);
  shop->BuyShopItem(3, true);
  // Buying grade 1 again raises the count in its existing record, so it stays ahead of grade 3. A
  // video purchase counts like one for coins.
  shop->BuyShopItem(1, true);
  EXPECT_EQ(Stored(), R"({"data":[{"grade":1,"buyCount":2},{"grade":3,"buyCount":1}]})");
  // What lies in the preferences is the encrypted form, not the readable document.
  EXPECT_NE(PlayerPrefsManager::GetString(kKey), Stored());
}

TEST_F(ShopDataTest, AStoredDocumentIsReadBack) {
  Store(R"({"data":[{"grade":2,"buyCount":4},{"grade":7,"buyCount":1}]})");
  EXPECT_EQ(shop->GetBuyCount(2), 4);
  EXPECT_EQ(shop->GetBuyCount(7), 1);
  EXPECT_EQ(shop->GetBuyCount(1), 0);
  // A document that needs no repair must not be mentioned in the log.
  EXPECT_FALSE(log.Contains("ShopData_World1"));
}

struct RepairCase {
  const char* name;
  const char* stored;
  const char* repaired;  // the document after one more purchase of grade 1
  const char* dropped;
};

class ShopDataRepairTest : public ShopDataTest, public testing::WithParamInterface<RepairCase> {};

TEST_P(ShopDataRepairTest, DropsWhatTheShopCannotUseAndKeepsTheDocumentAside) {
  const RepairCase c = GetParam();
  Store(c.stored);
  // Taken before the purchase, which overwrites the key; the copy set aside must equal this text
  // to the letter.
  const std::string storedCipher = PlayerPrefsManager::GetString(kKey);

  // The purchase makes the shop read, repair and rewrite the document. Being free, it needs no
  // coins.
  shop->BuyShopItem(1, true);

  EXPECT_EQ(Stored(), c.repaired);
  EXPECT_EQ(PlayerPrefsManager::GetString(EncryptedJsonPrefs::UnreadableKey(kKey)), storedCipher);
  EXPECT_TRUE(log.Contains(std::string("records dropped: ") + c.dropped)) << c.name;
}

// A dropped record is treated as if it had not been there. In NegativeCount grade 1 loses its
// record, so its next purchase starts at 1 and lands behind grade 2. In RepeatedGrade the first
// record stands, and 3 + 1 gives 4 while the 9 is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopDataRepairTest,
    testing::Values(
        RepairCase{"GradeAboveTheTable", R"({"data":[{"grade":10,"buyCount":2}]})",
                   R"({"data":[{"grade":1,"buyCount":1}]})", "grade 10 is not in the table"},
        RepairCase{"NegativeGrade", R"({"data":[{"grade":-3,"buyCount":2}]})",
                   R"({"data":[{"grade":1,"buyCount":1}]})", "grade -3 is not in the table"},
        RepairCase{"NegativeCount",
                   R"({"data":[{"grade":1,"buyCount":-5},{"grade":2,"buyCount":1}]})",
                   R"({"data":[{"grade":2,"buyCount":1},{"grade":1,"buyCount":1}]})",
                   "grade 1 has the negative count -5"},
        RepairCase{
            "RepeatedGrade",
            R"({"data":[{"grade":1,"buyCount":3},{"grade":2,"buyCount":1},{"grade":1,"buyCount":9}]})",
            R"({"data":[{"grade":1,"buyCount":4},{"grade":2,"buyCount":1}]})",
            "grade 1 is recorded twice"}),
    [](const auto& info) { return std::string(info.param.name); });

class ShopDataUnreadableTest : public ShopDataTest,
                               public testing::WithParamInterface<std::string> {};

TEST_P(ShopDataUnreadableTest, StartsFromZeroCountsAndKeepsTheStoredValue) {
  const std::string cipher = GetParam();
  PlayerPrefsManager::SetString(kKey, cipher);

  // The first read finds the damage, counts from zero and reports the key in the log.
  EXPECT_EQ(shop->GetBuyCount(1), 0);
  EXPECT_TRUE(log.Contains("\"ShopData_World1\""));
  shop->BuyShopItem(1, true);

  EXPECT_EQ(Stored(), R"({"data":[{"grade":1,"buyCount":1}]})");
  EXPECT_EQ(PlayerPrefsManager::GetString(EncryptedJsonPrefs::UnreadableKey(kKey)), cipher);
}

// The values fail at successive stages: decryption, JSON parsing, "data" not being an array, a
// grade given as text, and a missing buyCount.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShopDataUnreadableTest,
    testing::Values(std::string("not a cipher"), CryptorgraphyCreditsHelper::Encrypt("not json"),
                    CryptorgraphyCreditsHelper::Encrypt(R"({"data":{}})"),
                    CryptorgraphyCreditsHelper::Encrypt(R"({"data":[{"grade":"1","buyCount":2}]})"),
                    CryptorgraphyCreditsHelper::Encrypt(R"({"data":[{"grade":1}]})")));

}  // namespace
