/*
 * Tests when interstitials are asked for and how rewarded video requests are answered. The first
 * half opens a trigger repeatedly and counts log lines as attempts, because its manager is never
 * started. The trigger combines a player level, a number of openings and a pause since the last
 * attempt. The second half calls the game's entry point through AdsShow::Current() and collects
 * each answer, so both the value and the number of answers are checked.
 */
#include "ads/AdsShowController.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AdsFixture.h"
#include "ads/InterShower.h"
#include "core/AdsShow.h"
#include "core/GameplayController.h"

namespace {

using AdNetworks::AdsShowController;
using AdNetworks::InterShower;

// The log line that stands for one attempt; the tests count it because no real ad appears.
constexpr const char* kAttempt = "Show Interstitial ...";

// A manager that logs every interstitial asked of it (not started: it shows none), and World1's
// gameplay controller when the test wants one.
class InterShowerTest : public ads_testing::AdsFixture {
 protected:
  InterShowerTest() { AddManager(AdNetworks::AdsSettingsData{}, false); }

  // The trigger looks the world up by object name, and the gameplay controller sits on a child of
  // that object.
  void AddWorldAtLevel(int level) {
    engine::GameObject* world = engine.CreateGameObject("World1");
    gameplay = engine.CreateGameObject("controllers", world)->AddComponent<GameplayController>();
    RaiseTo(level);
  }
  // Adds exactly the experience still missing for the next level, so each turn climbs towards the
  // wanted level without carrying any over. A player already at or above that level is left
  // unchanged.
  void RaiseTo(int level) {
    while (gameplay->levelCurrent() < level)
      gameplay->AddExp(gameplay->expNeeded() - gameplay->expCurrent());
  }
  // No frame runs between the openings, so they all happen at the same moment on the clock.
  void Opens(InterShower& shower, int count) {
    for (int i = 0; i < count; ++i) shower.TryShow();
  }

  // Stays null unless the test adds a world.
  GameplayController* gameplay = nullptr;
};

// The last two fields are expectations: how many attempts were logged and what the openings
// counter holds afterwards.
struct ShowerCase {
  const char* name;
  std::optional<int> level;  // none: World1 has no gameplay controller
  float secondsAfterStart;
  int opens;
  int attempts;
  int counter;
};

class ShowerTable : public InterShowerTest, public testing::WithParamInterface<ShowerCase> {};

// The constructor's thresholds: level 6, every 4th time, more than 30 s after the last attempt.
TEST_P(ShowerTable, AsksEveryNthTimeFromTheLevelOnAndNotTooSoon) {
  const ShowerCase& c = GetParam();
  if (c.level) AddWorldAtLevel(*c.level);
  InterShower shower;
  shower.Initialize();
  Seconds(c.secondsAfterStart, 0.25f);
  Opens(shower, c.opens);
  EXPECT_EQ(log.Count(kAttempt), c.attempts);
  EXPECT_EQ(shower.opensCounter(), c.counter);
}

// With seven openings the fourth asks and resets the counter, and the other three bring it to 3.
// When the time or the level is not met the counter is not reset, so it ends at 4 after four
// openings and at 5 after five.
INSTANTIATE_TEST_SUITE_P(Thresholds, ShowerTable,
                         testing::Values(ShowerCase{"TheFourthOpeningAsks", 6, 31, 4, 1, 0},
                                         ShowerCase{"TheFifthToSeventhAskNothing", 6, 31, 7, 1, 3},
                                         ShowerCase{"TooSoonOnlyCounts", 6, 29, 4, 0, 4},
                                         ShowerCase{"BelowTheLevelOnlyCounts", 5, 31, 5, 0, 5},
                                         ShowerCase{"NoWorldCountsAsMet", std::nullopt, 31, 4, 1,
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterShowerTest, TheEighthAsksAgainOnceThirtySecondsPassedSinceTheFourth) {
  AddWorldAtLevel(6);
  InterShower shower;
  shower.Initialize();
  Seconds(31, 0.25f);
  Opens(shower, 4);
  // Only 20 s after the first attempt, the next four openings bring the counter to 4 but may not
  // ask. Another 11 s make 31, and then a single opening is enough because the counter has kept
  // its value.
  Seconds(20, 0.25f);
  Opens(shower, 4);
  EXPECT_EQ(log.Count(kAttempt), 1);
  Seconds(11, 0.25f);
  Opens(shower, 1);
  EXPECT_EQ(log.Count(kAttempt), 2);
}

TEST_F(InterShowerTest, TheOpeningAfterTheLevelIsReachedAsksWhenEnoughWereCounted) {
  AddWorldAtLevel(5);
  InterShower shower;
  shower.Initialize();
  Seconds(31, 0.25f);
  Opens(shower, 4);
  // Reaching the level does not ask by itself. The next opening is the fifth, so the rule is at
  // least four openings, not a multiple of four.
  RaiseTo(6);
  EXPECT_EQ(log.Count(kAttempt), 0);
  Opens(shower, 1);
  EXPECT_EQ(log.Count(kAttempt), 1);
}

TEST_F(InterShowerTest, AMissingWorldIsNamedAtEveryTest) {
  InterShower shower;
  shower.ofWorld = "World9";
  shower.Initialize();
  // Three openings are below the threshold of four and no time has passed, yet each one reports
  // the world. The lookup therefore does not depend on the other conditions.
  Opens(shower, 3);
  EXPECT_EQ(log.Count("NO WORLD World9"), 3);
}

// The game's entry, with a manager started on one unit of each kind.
class AdsShowControllerTest : public ads_testing::AdsFixture {
 protected:
  AdsShowController* AddController(bool debugRewards) {
    engine::GameObject* object = engine.CreateGameObject("AdsShowController");
    // The object stays inactive until the switch is set, so the component wakes with its final
    // value.
    object->SetActive(false);
    AdsShowController* controller = object->AddComponent<AdsShowController>();
    controller->debugRewards = debugRewards;
    object->SetActive(true);
    return controller;
  }
  // Goes through whichever object currently answers for advertising. Each answer is appended, so a
  // second one would show as an extra element.
  void Ask() {
    AdsShow::Current().ShowRewardedVideo([this](bool rewarded) { results.push_back(rewarded); });
  }
  std::vector<bool> results;
};

TEST_F(AdsShowControllerTest, AnswersForAdvertisingWhileItLives) {
  AdsShowController* controller = AddController(false);
  EXPECT_EQ(&AdsShow::Current(), controller);
  engine::Destroy(controller->gameObject());
  // Destruction gets a frame to take effect. After it another object answers, and it reports no
  // reward at once.
  Frames(1);
  EXPECT_NE(&AdsShow::Current(), static_cast<const AdsShow*>(controller));
  Ask();
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdsShowControllerTest, TheDebugSwitchGrantsAtOnceAndShowsNothing) {
  AddManager(Units("banner-1", "inter-1", "rewarded-1"));
  AddController(true);
  // No frame has run and no ad can have loaded, so this answer comes from the switch alone.
  EXPECT_TRUE(AdsShow::Current().RewardedVideoLoaded());
  Ask();
  EXPECT_EQ(results, std::vector<bool>{true});
  // Two frames would let an ad come to the front if one had been requested.
  Frames(2);
  EXPECT_EQ(adsdk::AdSdk::Instance().AdInFront(), nullptr);
}

struct VideoAnswerCase {
  const char* name;
  bool showFailure;
  bool watch;
  std::vector<bool> results;
};

class RewardedThroughTheController : public AdsShowControllerTest,
                                     public testing::WithParamInterface<VideoAnswerCase> {};

// No error callback: every failure reports false, once.
TEST_P(RewardedThroughTheController, TheCallerHearsOnce) {
  const VideoAnswerCase& c = GetParam();
  sdk.showFailure = c.showFailure;
  // The fixture has already configured the SDK, so the changed settings need a second call, made
  // before the manager starts using it.
  adsdk::AdSdk::Instance().Configure(sdk, 7);
  AddManager(Units("banner-1", "inter-1", "rewarded-1"));
  AddController(false);
  UntilInitialized();
  Seconds(2.5f);
  ASSERT_TRUE(AdsShow::Current().RewardedVideoLoaded());
  Ask();
  // Gives the ad time to open, or to fail to open, before the player's action is played.
  Frames(2);
  if (c.watch) adsdk::AdSdk::Instance().WatchToEnd();
  if (!c.watch) adsdk::AdSdk::Instance().CloseEarly();
  // Ten more seconds leave room for a late second answer, which the comparison of the whole list
  // would catch. The display failure case also plays the watching step and must still end in a
  // single false.
  Seconds(10);
  EXPECT_EQ(results, c.results);
}

INSTANTIATE_TEST_SUITE_P(Paths, RewardedThroughTheController,
                         testing::Values(VideoAnswerCase{"Watched", false, true, {true}},
                                         VideoAnswerCase{"ClosedEarly", false, false, {false}},
                                         VideoAnswerCase{"DisplayFails", true, true, {false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsShowControllerTest, BeforeTheAdsAreUpARequestHearsNoRewardAtOnce) {
  AddManager(Units("banner-1", "inter-1", "rewarded-1"), false);
  AddController(false);
  EXPECT_FALSE(AdsShow::Current().RewardedVideoLoaded());
  // The manager drops such a request without running its callbacks, so the controller has to give
  // this answer itself, within the call.
  Ask();
  EXPECT_EQ(results, std::vector<bool>{false});
}

// The scene's thresholds reach the triggers; each moment counts on its own trigger.
TEST_F(AdsShowControllerTest, ShopOpeningsAndWorldSwitchesCountApart) {
  AddManager(AdNetworks::AdsSettingsData{}, false);
  engine::GameObject* object = engine.CreateGameObject("AdsShowController");
  object->SetActive(false);
  AdsShowController* controller = object->AddComponent<AdsShowController>();
  // Set while the object is inactive, so that the triggers are built with these values.
  controller->worldSwitch.shopEveryOpenings = 2;
  controller->worldSwitch.ofWorld = "World2";
  object->SetActive(true);
  Frames(1);
  Seconds(31, 0.25f);
  // One shop opening leaves that counter at 1. Two world switches reach their threshold of 2, ask
  // once and reset to 0, with the missing world counting as met. A shared counter would give other
  // numbers.
  AdsShow::Current().CheckOnShop();
  AdsShow::Current().CheckOnWorld();
  AdsShow::Current().CheckOnWorld();
  EXPECT_EQ(controller->shopOpenShower().opensCounter(), 1);
  EXPECT_EQ(controller->worldSwitchShower().opensCounter(), 0);
  EXPECT_EQ(log.Count("NO WORLD World2"), 2);
  EXPECT_EQ(log.Count(kAttempt), 1);
}

}  // namespace
