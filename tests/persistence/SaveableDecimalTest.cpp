/*
 * Exercises a decimal counter that changes in memory first and reaches the store when the next
 * frame runs. SetCount and Add only queue a save, Frame lets it run, and a successful Consume
 * writes without waiting. Stored looks past the object into the store, so the tests can tell the
 * value in memory from the saved one.
 */
#include "persistence/SaveableDecimal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PrefsTest.h"
#include "platform/engine/Time.h"

namespace {

using engine::Decimal;

class SaveableDecimalTest : public persistence_testing::PrefsTest {
 protected:
  // The plain text stored for the counter, or "missing".
  std::string Stored(const std::string& name) {
    const std::string key = CryptorgraphyCreditsHelper::Encrypt(name);
    // Keeps a missing key apart from text that does not decrypt, so a failed check shows which of
    // the two happened.
    if (!store->HasKey(key)) return "missing";
    return CryptorgraphyCreditsHelper::Decrypt(store->GetString(key, "")).value_or("undecryptable");
  }
  // A queued save is one engine routine, so tests compare this count before and after a change.
  size_t Routines() { return engine.routines().count(); }
};

TEST_F(SaveableDecimalTest, StoresEncryptedKeyAndValueWithoutPrefix) {
  // The digits 12550 with scale 2 make 125.50, and the trailing zero is kept in the stored text.
  SaveableDecimal::SetDecimal("World1_coins", Decimal::FromParts(12550, 0, false, 2));

  EXPECT_EQ(store->GetString(CryptorgraphyCreditsHelper::Encrypt("World1_coins"), ""),
            CryptorgraphyCreditsHelper::Encrypt("125.50"));
  EXPECT_EQ(SaveableDecimal::GetDecimal("World1_coins", 0).ToString(), "125.50");
  EXPECT_EQ(SaveableDecimal::GetDecimal("World2_coins", 8).ToString(), "8");
}

TEST_F(SaveableDecimalTest, LoadsTheStoredValueAndAnnouncesIt) {
  SaveableDecimal::SetDecimal("coins", 40);
  SaveableDecimal coins;
  std::vector<Decimal> seen;
  // Subscribing has to come before Init, because the loaded value is announced during that call.
  coins.onChanged.Subscribe([&](Decimal value) { seen.push_back(value); });
  coins.Init("coins");

  EXPECT_EQ(coins.count(), Decimal(40));
  EXPECT_EQ(seen, std::vector<Decimal>{40});
}

TEST_F(SaveableDecimalTest, ThreeSetsInOneFrameMakeOneSaveOfTheLastValue) {
  SaveableDecimal coins("coins");
  const size_t before = Routines();
  coins.SetCount(1);
  coins.Add(2);
  coins.SetCount(7);

  // The first change queues the save and the next two share it. The count goes 1, 3, 7, and only 7
  // is written.
  EXPECT_EQ(Routines(), before + 1);
  EXPECT_EQ(Stored("coins"), "missing");
  Frame();
  EXPECT_EQ(Stored("coins"), "7");
}

TEST_F(SaveableDecimalTest, EachFrameWithChangesSavesAgainEvenAtTimeScaleZero) {
  SaveableDecimal coins("coins");
  // With scaled time standing still, a save that waited for scaled seconds would never run.
  engine::Time::SetTimeScale(0);
  for (int value : {5, 6, 9}) {
    coins.SetCount(value);
    Frame();
    EXPECT_EQ(Stored("coins"), std::to_string(value));
  }
}

TEST_F(SaveableDecimalTest, SettingTheSameValueDoesNothing) {
  SaveableDecimal coins("coins");
  coins.SetCount(3);
  Frame();
  int events = 0;
  coins.onChanged.Subscribe([&](Decimal) { ++events; });
  const size_t before = Routines();

  // This is 3.00, which equals 3, so nothing is queued and the count keeps its old form without
  // decimals.
  coins.SetCount(Decimal::FromParts(300, 0, false, 2));

  EXPECT_EQ(events, 0);
  EXPECT_EQ(Routines(), before);
  EXPECT_EQ(coins.count().ToString(), "3");
}

TEST_F(SaveableDecimalTest, APendingSaveOutlivesTheCounter) {
  auto coins = std::make_unique<SaveableDecimal>("coins");
  coins->SetCount(11);
  // The counter is gone before the frame runs, so the queued save must not rely on the object.
  coins.reset();
  Frame();
  EXPECT_EQ(Stored("coins"), "11");
}

TEST_F(SaveableDecimalTest, ConsumingMoreThanTheValueChangesNothing) {
  SaveableDecimal coins("coins");
  coins.SetCount(10);
  Frame();
  int events = 0;
  coins.onChanged.Subscribe([&](Decimal) { ++events; });

  // 1001 with scale 2 is 10.01, just more than the 10 available.
  EXPECT_FALSE(coins.Consume(Decimal::FromParts(1001, 0, false, 2)));
  Frame();
  EXPECT_EQ(coins.count(), Decimal(10));
  EXPECT_EQ(Stored("coins"), "10");
  EXPECT_EQ(events, 0);
}

TEST_F(SaveableDecimalTest, ConsumingExactlyTheValueLeavesZeroWrittenAtOnce) {
  SaveableDecimal coins("coins");
  coins.SetCount(10);
  Frame();

  EXPECT_TRUE(coins.Consume(10));
  EXPECT_EQ(coins.count(), Decimal(0));
  // No frame has run since Consume, so the zero was written by the call itself.
  EXPECT_EQ(Stored("coins"), "0");
}

TEST_F(SaveableDecimalTest, UndecryptableStoredValueIsKeptUntilANewValueReplacesIt) {
  const std::string key = CryptorgraphyCreditsHelper::Encrypt("coins");
  store->SetString(key, "written by something else");

  SaveableDecimal coins("coins");
  EXPECT_EQ(coins.count(), Decimal(0));
  EXPECT_TRUE(log.Contains("\"coins\" cannot be decrypted"));
  // The count already reads 0, so this is no change and queues no save that would overwrite the
  // old text.
  coins.SetCount(0);
  Frame();
  EXPECT_EQ(store->GetString(key, ""), "written by something else");

  coins.SetCount(4);
  Frame();
  EXPECT_EQ(Stored("coins"), "4");
}

TEST_F(SaveableDecimalTest, StoredTextThatIsNotANumberGivesTheDefault) {
  // The text decrypts well, but exponent notation is not accepted as a decimal.
  store->SetString(CryptorgraphyCreditsHelper::Encrypt("coins"),
                   CryptorgraphyCreditsHelper::Encrypt("1e5"));
  EXPECT_EQ(SaveableDecimal::GetDecimal("coins", 6), Decimal(6));
}

}  // namespace
