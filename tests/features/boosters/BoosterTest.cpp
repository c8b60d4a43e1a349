/*
 * Checks when a booster counts as active and that its state survives in the preferences.
 * Initialize gives the booster its world and with it the key for its cooldown flag and end time;
 * IsActive then needs the flag to be off and the end time to lie ahead. The clock is the
 * fixture's, so time passes only when a test advances it.
 */
#include "features/boosters/Booster.h"

#include <gtest/gtest.h>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"

namespace {

// The preference caches live for the process, so each test uses its own world name.
class BoosterTest : public persistence_testing::PrefsTest {
 protected:
  engine::DateTime InSeconds(double s) const {
    return clock->UtcNow() + engine::TimeSpan::FromSeconds(s);
  }
};

TEST_F(BoosterTest, NeverActiveBeforeItKnowsItsWorld) {
  Booster booster(BoosterType::CoinsPerSecond, 3);
  EXPECT_FALSE(booster.IsActive());
  EXPECT_EQ(booster.Value(), 3.f);
}

TEST_F(BoosterTest, ActiveWhileItsStoredPeriodLiesAheadOutsideACooldown) {
  Booster booster(BoosterType::CoinsPerSecond, 2);
  booster.Initialize("BoosterWorldA");
  EXPECT_EQ(booster.key(), "booster_BoosterWorldA_CoinsPerSecond");
  EXPECT_TRUE(booster.isCooldown());  // nothing stored yet
  booster.SetTimeNext(InSeconds(30));
  EXPECT_FALSE(booster.IsActive());
  booster.SetIsCooldown(false);
  EXPECT_TRUE(booster.IsActive());
  // One second past the stored end of 30, the booster lapses although its cooldown flag is still
  // off.
  clock->Advance(engine::TimeSpan::FromSeconds(31));
  EXPECT_FALSE(booster.IsActive());
}

TEST_F(BoosterTest, TheStateIsReadBackFromTheStoreByAnotherRun) {
  Booster first(BoosterType::FasterCrates, 2);
  first.Initialize("BoosterWorldB");
  first.SetIsCooldown(false);
  first.SetTimeNext(InSeconds(60));
  EXPECT_TRUE(PlayerPrefsManager::HasKey("booster_BoosterWorldB_FasterCrates_time_dt"));

  // Same type and world give the same key, so this object reads what the first one wrote.
  Booster second(BoosterType::FasterCrates, 2);
  second.Initialize("BoosterWorldB");
  EXPECT_TRUE(second.IsActive());
  Booster otherWorld(BoosterType::FasterCrates, 2);
  otherWorld.Initialize("BoosterWorldC");
  EXPECT_FALSE(otherWorld.IsActive());
}

}  // namespace
