/*
 * Exercises an int counter that writes each change to the store straight away, with key and value
 * both encrypted. No test runs a frame: the stored text, a new instance or the static read shows a
 * change as soon as the call returns.
 */
#include "persistence/SaveableInt.h"

#include <gtest/gtest.h>

#include <limits>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PrefsTest.h"

namespace {

class SaveableIntTest : public persistence_testing::PrefsTest {
 protected:
  std::string StoredValue(const std::string& name) {
    return store->GetString(CryptorgraphyCreditsHelper::Encrypt(name), "missing");
  }
};

TEST_F(SaveableIntTest, WritesEveryChangeAtOnceAndAnnouncesIt) {
  SaveableInt exp("World1_exp");
  int seen = -1;
  exp.onChanged.Subscribe([&](int value) { seen = value; });

  exp.Add(25);

  EXPECT_EQ(seen, 25);
  EXPECT_EQ(StoredValue("World1_exp"), CryptorgraphyCreditsHelper::Encrypt("25"));
  EXPECT_EQ(SaveableInt("World1_exp").count(), 25);
}

TEST_F(SaveableIntTest, ConsumeTakesOnlyWhatThereIs) {
  SaveableInt exp("exp");
  exp.SetCount(10);

  // Consume is all or nothing: 11 out of 10 is refused and leaves 10, while 10 out of 10 leaves a
  // stored 0.
  EXPECT_FALSE(exp.Consume(11));
  EXPECT_EQ(exp.count(), 10);
  EXPECT_TRUE(exp.Consume(10));
  EXPECT_EQ(exp.count(), 0);
  EXPECT_EQ(SaveableInt::Getint("exp", -1), 0);
}

TEST_F(SaveableIntTest, AddStopsAtTheIntRange) {
  SaveableInt exp("exp");
  // One below the maximum, so adding 5 stops at the limit with a log message instead of wrapping
  // round.
  exp.SetCount(std::numeric_limits<int>::max() - 1);
  exp.Add(5);

  EXPECT_EQ(exp.count(), std::numeric_limits<int>::max());
  EXPECT_TRUE(log.Contains("would leave the int range"));
}

TEST_F(SaveableIntTest, UndecryptableOrUnparsableStoredValueGivesTheDefault) {
  const std::string key = CryptorgraphyCreditsHelper::Encrypt("exp");
  store->SetString(key, "####");
  SaveableInt exp("exp");

  EXPECT_EQ(exp.count(), 0);
  EXPECT_TRUE(log.Contains("\"exp\" cannot be decrypted"));
  EXPECT_EQ(store->GetString(key, ""), "####");

  // This text decrypts but is not a whole number; it is not cut to 12.
  store->SetString(key, CryptorgraphyCreditsHelper::Encrypt("12.5"));
  EXPECT_EQ(SaveableInt::Getint("exp", 3), 3);
}

}  // namespace
