/*
 * Pins down how ints, bools, doubles and dates are stored, by writing through the facade and
 * reading the raw store or the other way round. Dates and doubles are kept as text, so reading
 * them means parsing, and text that does not parse gives the caller's default.
 */
#include "persistence/PlayerPrefsManager.h"

#include <gtest/gtest.h>

#include "persistence/PrefsTest.h"

namespace {

using PlayerPrefsManagerTest = persistence_testing::PrefsTest;

TEST_F(PlayerPrefsManagerTest, StoresEveryKeyBehindTwoUnderscores) {
  PlayerPrefsManager::SetInt("tutorial_step", 3);

  EXPECT_EQ(store->GetInt("__tutorial_step", -1), 3);
  EXPECT_FALSE(store->HasKey("tutorial_step"));
  EXPECT_EQ(PlayerPrefsManager::GetInt("tutorial_step", -1), 3);
  EXPECT_TRUE(PlayerPrefsManager::HasKey("tutorial_step"));
  PlayerPrefsManager::DeleteKey("tutorial_step");
  EXPECT_FALSE(store->HasKey("__tutorial_step"));
}

TEST_F(PlayerPrefsManagerTest, DateTimeRoundTripsUnderTheDtKey) {
  // The extra ticks are a fraction of a second, so a stored form that kept only whole seconds
  // would fail the round trip.
  const engine::DateTime when =
      engine::DateTime::FromCivil(2025, 7, 14, 9, 30, 15) + engine::TimeSpan(1234567);
  PlayerPrefsManager::SetDateTime("x", when);

  EXPECT_EQ(PlayerPrefsManager::GetDateTime("x", engine::DateTime()).Ticks(), when.Ticks());
  EXPECT_EQ(PlayerPrefsManager::GetDateTime("x").Ticks(), when.Ticks());
  EXPECT_FALSE(PlayerPrefsManager::HasKey("x"));
  EXPECT_TRUE(PlayerPrefsManager::HasKey("x_dt"));
  EXPECT_EQ(store->GetString("__x_dt", ""), std::to_string(when.Ticks()));
}

TEST_F(PlayerPrefsManagerTest, MissingDateTimeGivesTheDefaultOrTheClocksNow) {
  const engine::DateTime fallback = engine::DateTime::FromCivil(2000, 1, 1);
  EXPECT_EQ(PlayerPrefsManager::GetDateTime("never", fallback), fallback);
  EXPECT_EQ(PlayerPrefsManager::GetDateTime("never"), clock->UtcNow());
}

TEST_F(PlayerPrefsManagerTest, UnreadableTickCountGivesTheDefaultWithAWarning) {
  const engine::DateTime fallback = engine::DateTime::FromCivil(2000, 1, 1);
  // Covers plain words, digits with a tail, a negative count, the first count past the end of the
  // calendar and a number too large for 64 bits.
  for (const char* stored :
       {"soon", "12abc", "-5", "3155378976000000000", "99999999999999999999"}) {
    SCOPED_TRACE(stored);
    log.Clear();
    store->SetString("__bad_dt", stored);
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("bad", fallback), fallback);
    EXPECT_TRUE(log.Contains("is not a valid tick count"));
  }
}

TEST_F(PlayerPrefsManagerTest, BoolIsTrueOnlyForAStoredOne) {
  // A stored 2 gives false although the default is true: the key exists and holds an int, so the
  // default plays no part.
  store->SetInt("__flag", 2);
  EXPECT_FALSE(PlayerPrefsManager::GetBool("flag", true));
  PlayerPrefsManager::SetBool("flag", true);
  EXPECT_EQ(store->GetInt("__flag", -1), 1);
  EXPECT_TRUE(PlayerPrefsManager::GetBool("flag", false));
  EXPECT_TRUE(PlayerPrefsManager::GetBool("missing", true));
}

TEST_F(PlayerPrefsManagerTest, DoubleIsTextWithFifteenSignificantDigits) {
  // The sum is 0.30000000000000004 as a double; fifteen digits round it to 0.3, so the last bits
  // can be lost in the store.
  PlayerPrefsManager::SetDouble("rate", 0.1 + 0.2);
  EXPECT_EQ(store->GetString("__rate", ""), "0.3");
  PlayerPrefsManager::SetDouble("big", 1234567.891);
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::GetDouble("big", 0), 1234567.891);
}

TEST_F(PlayerPrefsManagerTest, DoubleThatDoesNotParseGivesTheDefault) {
  // "1.5x" and "1,5" show that a leading number is not enough: the whole text has to parse.
  for (const char* stored : {"lots", "", "1.5x", "1,5"}) {
    SCOPED_TRACE(stored);
    store->SetString("__rate", stored);
    EXPECT_EQ(PlayerPrefsManager::GetDouble("rate", 2.5), 2.5);
  }
}

}  // namespace
