#include <gtest/gtest.h>

#include <string>

#include "features/achievements/AchievementPrefs.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableDecimal.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/child/MonotonicMs.h"
#include "support/KilledChild.h"
#include "support/TestEngine.h"

namespace {

// The child claims one coin after another while the store flushes in the background; however
// the kill falls, the file holds as many coins as claims.
TEST(ClaimCrash, AKilledGameKeepsEveryClaimWithItsCoins) {
  testing_support::TempDir dir;
  const testing_support::KilledChild child = testing_support::RunUntilLineThenKill(
      {CLAIM_CRASH_CHILD, dir.path(), std::to_string(engine::MonotonicMs())}, "ready");
  ASSERT_TRUE(child.ready) << "the child exited before it was ready";
  ASSERT_TRUE(child.killed);

  std::string error;
  auto store = engine::PrefsStore::Open(dir.path(), &error);
  ASSERT_NE(store, nullptr) << error;
  engine::PrefsStore::SetCurrent(store.get());
  const int claimed = PlayerPrefsManager::GetInt(
      AchievementPrefs::Key("World1", AchievementType::merge_times, AchievementPrefs::kClaimed),
      -1);
  const engine::Decimal coins = SaveableDecimal::GetDecimal("World1_coins", engine::Decimal(-1));
  engine::PrefsStore::SetCurrent(nullptr);
  EXPECT_GT(claimed, 0);
  EXPECT_EQ(coins.ToString(), std::to_string(claimed));
}

}  // namespace
