/*
 * Checks a cache kept in front of the stored preferences: the first read of a key fixes its value,
 * and writes made through the cached facade change both cache and store. The tests also write
 * around the cache, through the other facade or straight into the store, and expect the old value
 * back.
 */
#include "persistence/PlayerPrefsManagerCached.h"

#include <gtest/gtest.h>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"

namespace {

// The caches live for the process, so every test uses keys of its own.
using PlayerPrefsManagerCachedTest = persistence_testing::PrefsTest;

TEST_F(PlayerPrefsManagerCachedTest, KeepsTheFirstReadAfterAnotherFacadeWrites) {
  EXPECT_EQ(PlayerPrefsManagerCached::GetInt("cached_missing", 7), 7);
  PlayerPrefsManager::SetInt("cached_missing", 9);
  // The first read cached its default of 7, so neither the stored 9 nor the new default 0 shows.
  EXPECT_EQ(PlayerPrefsManagerCached::GetInt("cached_missing", 0), 7);

  EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("cached_flag", false));
  PlayerPrefsManager::SetBool("cached_flag", true);
  EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("cached_flag", false));
}

TEST_F(PlayerPrefsManagerCachedTest, WritesThroughToThePrefixedKey) {
  PlayerPrefsManagerCached::SetInt("cached_step", 4);
  PlayerPrefsManagerCached::SetBool("cached_done", true);

  EXPECT_EQ(store->GetInt("__cached_step", -1), 4);
  EXPECT_EQ(store->GetInt("__cached_done", -1), 1);
  store->SetInt("__cached_step", 5);
  EXPECT_EQ(PlayerPrefsManagerCached::GetInt("cached_step", 0), 4);
  EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("cached_done", false));
}

TEST_F(PlayerPrefsManagerCachedTest, ABoolsCellFollowsEveryWriteOfItsKey) {
  const bool& cell = PlayerPrefsManagerCached::BoolCell("cached_cell", true);
  EXPECT_TRUE(cell);
  PlayerPrefsManagerCached::SetBool("cached_cell", false);
  EXPECT_FALSE(cell);
  // Adding another key must not move the cell, since callers hold on to the reference; the address
  // is compared at the end.
  PlayerPrefsManagerCached::SetBool("cached_other_cell", true);
  PlayerPrefsManagerCached::SetBool("cached_cell", true);
  EXPECT_TRUE(cell);
  EXPECT_EQ(&PlayerPrefsManagerCached::BoolCell("cached_cell"), &cell);
}

TEST_F(PlayerPrefsManagerCachedTest, ReadsAStoredValueOnce) {
  store->SetInt("__cached_points", 12);
  EXPECT_EQ(PlayerPrefsManagerCached::GetInt("cached_points", 0), 12);
  store->DeleteKey("__cached_points");
  EXPECT_EQ(PlayerPrefsManagerCached::GetInt("cached_points", 0), 12);
}

}  // namespace
