/*
 * Writes a prepared player into a data folder through the game's own persistence classes, so that
 * a program started on it later finds a saved game.
 */
#include "ShopperPrefs.h"

#include <gtest/gtest.h>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableDecimal.h"
#include "platform/store/PrefsStore.h"

namespace testing_support {

void SeedShopper(const std::string& dataDir) {
  std::string error;
  auto store = engine::PrefsStore::Open(dataDir, &error);
  ASSERT_TRUE(store) << error;
  engine::PrefsStore::SetCurrent(store.get());
  PlayerPrefsManager::SetInt("max_grade_World1", 9);
  PlayerPrefsManager::SetInt("tutorial_step", 15);
  SaveableDecimal::SetDecimal("World1_coins", engine::Decimal(1000));
  EXPECT_TRUE(store->Save());
  // Cleared before the local store is destroyed.
  engine::PrefsStore::SetCurrent(nullptr);
}

}  // namespace testing_support
