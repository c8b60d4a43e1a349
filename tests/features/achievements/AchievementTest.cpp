/*
 * Follows an achievement from counting through claiming to storage. IncrementAchievement raises
 * the count, a reached level then waits for ClaimReward, and the claim pays coins into the world's
 * GameplayController, moves the points offset up and sets the base of the next reward. These
 * values go through PlayerPrefsManager, so the tests also read and write the preference store
 * directly. Values written there before Start are the ones the achievements begin with.
 */
#include "features/achievements/Achievement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameplayController.h"
#include "features/achievements/AchievementPrefs.h"
#include "features/achievements/AchievementsController.h"
#include "features/achievements/AchievementsTestWorld.h"
#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"
#include "persistence/SaveableDecimal.h"

namespace {

using achievements_testing::Merges;

// Start has to come before First and Merge, since both use the pointer it sets. Coins reads the
// balance of World1.
class AchievementTest : public persistence_testing::PrefsTest {
 protected:
  Achievements& Start(std::vector<AchievementSettings> configured) {
    achievements = &achievements_testing::StartWorld(engine, std::move(configured))->_achievements;
    return *achievements;
  }
  Achievement& First() { return achievements->achievements.front(); }
  void Merge(int times) {
    for (int i = 0; i < times; ++i)
      achievements->IncrementAchievement(AchievementType::merge_times, 1, false);
  }
  std::string Coins() const {
    return GameplayController::GetInstance("World1")->coins().count().ToString();
  }

  Achievements* achievements = nullptr;
};

// Each claim pays its base plus rewardAdd per point collected since the last claim; the next
// base is that reward times rewardInitialLevelGrow. The first two are the worked example: 50
// points pay 100 + 2 x 50 = 200 and make the next base 500; 10 more points then pay 520.
TEST_F(AchievementTest, EachClaimPaysItsBaseAndThePointsSinceTheLastClaim) {
  Start({Merges({1, 2, 3, 4, 5}, 100, 2, 2.5)});
  // Points collected before each claim. The last two claims continue the example: 520 x 2.5 = 1300
  // is paid with no new points, and 1300 x 2.5 + 2 x 25 = 3300 follows.
  const int pointsBefore[] = {50, 10, 0, 25};
  const double paid[] = {200, 520, 1300, 3300};
  double base = 100;
  double coins = 0;
  int points = 0;
  for (size_t claim = 0; claim < std::size(pointsBefore); ++claim) {
    SCOPED_TRACE(claim);
    points += pointsBefore[claim];
    achievements->SetPointsCurrent(points);
    // The requirements rise by one, so a single merge per round reaches exactly the next level.
    Merge(1);
    const double expected = base + 2 * pointsBefore[claim];
    EXPECT_EQ(expected, paid[claim]);
    // CountReward is a preview and must match the claim; it is asked first, because the claim
    // moves both the base and the offset.
    EXPECT_DOUBLE_EQ(First().CountReward(), expected);
    EXPECT_DOUBLE_EQ(First().ClaimReward(), expected);
    base = expected * 2.5;
    coins += expected;
    EXPECT_DOUBLE_EQ(First().rewardInitialSaved(), base);
    EXPECT_EQ(First().pointsOffset(), points);
    EXPECT_EQ(First().levelClaimed(), static_cast<int>(claim) + 1);
    EXPECT_EQ(Coins(), std::to_string(static_cast<long long>(coins)));
  }
}

// Merges made while a level waits are lost, not saved up: 15 merges stop at 10, and after the
// claim 5 more give 15, not 20.
TEST_F(AchievementTest, ACountingKindStopsWhileALevelWaitsForItsClaim) {
  Start({Merges({10, 50})});
  Merge(15);
  EXPECT_EQ(First().count(), 10);
  EXPECT_TRUE(First().IsCanClaim());
  First().ClaimReward();
  Merge(5);
  EXPECT_EQ(First().count(), 15);
}

// Passing true sets the value instead of adding to it, and the waiting level does not hold it
// back: the count goes to 7 although level 2 is unclaimed.
TEST_F(AchievementTest, TheKindsSetDirectlyFollowTheGameWhileALevelWaits) {
  AchievementSettings levels{._type = AchievementType::reach_level, ._levels = {{"", "", 2}}};
  Start({levels});
  for (int level : {2, 3, 7}) achievements->IncrementAchievement(levels._type, level, true);
  EXPECT_EQ(First().count(), 7);
  EXPECT_TRUE(First().IsCanClaim());
}

struct EqualCase {
  bool isNeedToBeEqual;
  int count;
  int requirement;
  int level;
  float progress;
};

// isNeedToBeEqual counts one more than stored: a count of 0 meets a requirement of 1, and the
// level the player sees as 5 (levelCurrent 4) meets a requirement of 5.
TEST_F(AchievementTest, NeedToBeEqualCountsOneMoreThanStored) {
  // The last pair shows the difference: a count of 4 against a requirement of 5 is 4/5 = 0.8 and
  // no level, but with the flag it counts as 5/5 and reaches level 1.
  const EqualCase cases[] = {
      {false, 0, 1, 0, 0}, {true, 0, 1, 1, 1},     {false, 1, 1, 1, 1},
      {true, 1, 2, 1, 1},  {false, 4, 5, 0, 0.8f}, {true, 4, 5, 1, 1},
  };
  for (const EqualCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.isNeedToBeEqual) + " " + std::to_string(c.count));
    AchievementSettings settings = Merges({c.requirement});
    settings.isNeedToBeEqual = c.isNeedToBeEqual;
    Achievements owner;
    owner.Init("EqualWorld");
    Achievement achievement(settings);
    achievement.Init("EqualWorld", owner);
    achievement.Set(c.count);
    EXPECT_EQ(achievement.Level(), c.level);
    EXPECT_FLOAT_EQ(achievement.progress(), c.progress);
  }
}

// The first claim raises levelClaimed to 1, which equals the level reached, so the second finds
// nothing to pay although level 2 is still ahead.
TEST_F(AchievementTest, AClaimPaysOnceHoweverOftenItIsPressed) {
  Start({Merges({1, 2}, 100)});
  Merge(1);
  EXPECT_EQ(First().ClaimReward(), 100);
  EXPECT_EQ(First().ClaimReward(), 0);
  EXPECT_EQ(First().levelClaimed(), 1);
  EXPECT_EQ(Coins(), "100");
}

// The 9 points are not used up: the offset stays at 0, so a later claim can still pay for them.
// Nothing is written to the store either.
TEST_F(AchievementTest, ClaimingWithNothingReachedChangesNothing) {
  Start({Merges({3}, 100)});
  achievements->SetPointsCurrent(9);
  EXPECT_EQ(First().ClaimReward(), 0);
  EXPECT_EQ(First().levelClaimed(), 0);
  EXPECT_EQ(First().pointsOffset(), 0);
  EXPECT_EQ(Coins(), "0");
  EXPECT_FALSE(store->HasKey("__" + AchievementPrefs::Key("World1", First().type(), "claimed")));
}

// No gameplay controller exists under this name. The level must stay unclaimed, or the reward
// would be lost without having been paid.
TEST_F(AchievementTest, AWorldWithoutCoinsClaimsNothing) {
  Achievements owner;
  owner.achievements.emplace_back(Merges({1}, 100));
  owner.Init("Nowhere");
  owner.IncrementAchievement(AchievementType::merge_times, 1, false);
  EXPECT_EQ(owner.achievements.front().ClaimReward(), 0);
  EXPECT_EQ(owner.achievements.front().levelClaimed(), 0);
  EXPECT_EQ(log.Count("Nowhere has no coins to pay into; nothing claimed"), 1);
}

// With every level claimed none is waiting, so counting goes on: 1 + 3 + 2 = 6. Progress is then
// 6/4 and may exceed 1, which a caller that draws a bar has to expect.
TEST_F(AchievementTest, OnceEveryLevelIsClaimedTheLastLevelIsShown) {
  Start({Merges({1, 4})});
  Merge(1);
  First().ClaimReward();
  Merge(3);
  First().ClaimReward();
  Merge(2);
  EXPECT_TRUE(First().IsMaxClaimed());
  EXPECT_FALSE(First().IsCanClaim());
  EXPECT_EQ(First().GetCurrentLevelData().requirements, 4);
  EXPECT_FLOAT_EQ(First().progress(), 6.f / 4);
  EXPECT_EQ(Achievement::DescriptionOf(First().GetCurrentLevelData()), "Merge 4 times");
}

// An offset of 100 against 40 points would make the points part -60 and the reward -50. With the
// offset lowered to 40 that part is 0 and the base of 10 is paid.
TEST_F(AchievementTest, AnOffsetAboveTheWorldsPointsIsCorrectedDown) {
  PlayerPrefsManager::SetInt(AchievementPrefs::Key("World1", AchievementType::merge_times,
                                                   AchievementPrefs::kPointsOffset),
                             100);
  PlayerPrefsManager::SetInt("World1_rewardPts", 40);
  Start({Merges({1}, 10, 1)});
  EXPECT_EQ(First().CountReward(), 10);
  EXPECT_EQ(log.Count("### Ach offset pts corrected"), 1);
  EXPECT_EQ(First().pointsOffset(), 40);
}

// Merge(4) stops at 2 and announces once, though two more merges follow. After the claim one merge
// reaches 3 and announces the second level.
TEST_F(AchievementTest, ANewLevelIsAnnouncedOnce) {
  Start({Merges({2, 3})});
  int announced = 0;
  const engine::Subscription heard =
      achievements->onAchievement.Listen([&](Achievement&) { ++announced; });
  Merge(4);
  EXPECT_EQ(announced, 1);
  First().ClaimReward();
  Merge(1);
  EXPECT_EQ(announced, 2);
}

// The key of each value is the encryption of its plain name, taken as a preference key; the
// merge count's cipher text was computed apart with openssl from the shipped passphrase.
TEST_F(AchievementTest, ValuesLiveUnderTheEncryptionOfTheirNames) {
  EXPECT_EQ(AchievementPrefs::Key("World1", AchievementType::merge_times, "count"),
            "FBi2yG0TYM4Loa+UFNsxWVDokEO3gUO0FDAemqP9Z2Y=");
  EXPECT_EQ(AchievementPrefs::Key("World2", AchievementType::reach_level, "claimed"),
            "oIwyy/8NJRD6+YVbxn9vWAofpdBzPwUrPxF/fardCuY=");
  Start({Merges({1}, 5, 1)});
  achievements->SetPointsCurrent(3);
  Merge(1);
  First().ClaimReward();
  // The initial value is the base of the next reward: (5 + 1 x 3) x 2.5 = 20. It is stored as text
  // because it is a decimal, while the other three are integers.
  const std::pair<const char*, engine::PrefsValue> stored[] = {
      {"count", 1}, {"claimed", 1}, {"initial", std::string("20")}, {"pointsOffset", 3}};
  for (const auto& [suffix, value] : stored) {
    SCOPED_TRACE(suffix);
    const std::string name = std::string("ach_World1_merge_times_") + suffix;
    EXPECT_EQ(store->GetValue("__" + CryptorgraphyCreditsHelper::Encrypt(name)), value);
  }
  // The world's points belong to no single achievement and lie under their plain name, with just
  // the "__" prefix.
  EXPECT_EQ(store->GetValue("__World1_rewardPts"), engine::PrefsValue(3));
}

// One stored value to spoil per case; the three others are absent and so read as 0 as well.
struct TamperCase {
  const char* suffix;
  engine::PrefsValue stored;
};

class TamperedValueTest : public AchievementTest, public testing::WithParamInterface<TamperCase> {};

// A stored value of another kind or below 0 reads as 0 and is kept aside once; the store keeps it
// until a real value replaces it.
TEST_P(TamperedValueTest, ReadsAsZeroAndStaysUntilReplaced) {
  const std::string key =
      "__" + AchievementPrefs::Key("World1", AchievementType::merge_times, GetParam().suffix);
  // Written straight to the store and before Start, so the achievement meets the bad value when it
  // first reads it.
  store->SetValue(key, GetParam().stored);
  Start({Merges({1, 2})});
  EXPECT_EQ(First().count(), 0);
  EXPECT_EQ(First().levelClaimed(), 0);
  EXPECT_EQ(First().rewardInitialSaved(), 0);
  EXPECT_EQ(First().pointsOffset(), 0);
  EXPECT_EQ(store->GetValue(key + "_unreadable"), GetParam().stored);
  EXPECT_EQ(store->GetValue(key), GetParam().stored);
  // The getters above have already read the values, yet the copy is logged a single time.
  EXPECT_EQ(log.Count("_unreadable"), 1);
  // A merge writes the count and a claim writes the other three, so whichever value was spoiled is
  // replaced by now.
  Merge(1);
  First().ClaimReward();
  EXPECT_NE(store->GetValue(key), GetParam().stored);
}

// Covers text in place of an integer, a fraction, text that is no number, and negative values both
// as integers and as decimal text.
INSTANTIATE_TEST_SUITE_P(Values, TamperedValueTest,
                         testing::Values(TamperCase{"count", std::string("12")},
                                         TamperCase{"count", -4}, TamperCase{"claimed", -1},
                                         TamperCase{"claimed", 1.5f},
                                         TamperCase{"initial", std::string("lots")},
                                         TamperCase{"initial", std::string("-10")},
                                         TamperCase{"pointsOffset", -7}));

}  // namespace
