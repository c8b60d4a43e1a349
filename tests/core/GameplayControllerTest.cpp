/*
 * Drives a gameplay controller frame by frame in a small world and checks how experience turns
 * into levels, how the crate timer fills and how coins are stored. The fixture builds the world
 * with the gameplay object inactive; each test calls Start, which hands over the boosters,
 * activates the object, records achievement increments and runs one frame. Tests then set
 * experience, timer, tutorial step or clock directly and read back the controller, the recorded
 * increments, the log or the saved values.
 */
#include "core/GameplayController.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/GameFieldController.h"
#include "core/Place.h"
#include "core/Tags.h"
#include "features/achievements/AchievementsController.h"
#include "features/achievements/AchievementsFeed.h"
#include "features/boosters/BoostersController.h"
#include "features/boosters/GlobalBoosterController.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialDropRules.h"
#include "game/wiring/ServicesRelay.h"
#include "persistence/PrefsTest.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/SaveableInt.h"
#include "platform/engine/Log.h"

using engine::GameObject;

namespace {

using Feed = std::tuple<AchievementType, int, bool>;

// World1 with its field of six empty places, its gameplay controller and its boosters, the
// tutorial finished.
class GameplayControllerTest : public persistence_testing::PrefsTest {
 protected:
  // Step 15 lies past the tutorial steps that hold the crate timer, so a test that wants the timer
  // held must set a lower step itself.
  GameplayControllerTest() {
    TutorialDropRules::Install();
    ServicesRelay::Wire();
    AchievementsFeed::Wire();
    TutorialController::SetStep(15);
    BehaviourEvents::instance();
    world = engine.CreateGameObject("World1");
    GameObject* placeTemplate = engine.CreateTemplate("Place");
    placeTemplate->tag = std::string(Tags::Place);
    field = engine.CreateGameObject("field", world)->AddComponent<GameFieldController>();
    field->_placeTemplate = placeTemplate->AddComponent<Place>();
    gameplayObject = engine.CreateGameObject("gameplay", world);
    // Kept inactive while the components are added, because Start still has to fill in the
    // boosters before the controllers come to life.
    gameplayObject->SetActive(false);
    gameplay = gameplayObject->AddComponent<GameplayController>();
    boosters = gameplayObject->AddComponent<BoostersController>();
    gameplayObject->AddComponent<AchievementsController>();
  }

  // Creates the controller with the boosters given, then runs the first frame.
  void Start(std::vector<Booster> configured = {}) {
    boosters->_boosters = std::move(configured);
    gameplayObject->SetActive(true);
    // The achievements controller is looked up after activation, and increments raised before this
    // point are not recorded.
    feed = AchievementsController::Of("World1")->onIncrement.Listen(
        [this](AchievementType type, int count, bool isSet) {
          feeds.emplace_back(type, count, isSet);
        });
    Frame();
  }

  // Puts a bare child with the item tag under each place. That is enough for the controller to
  // treat the field as full; no Item component is needed.
  void FillField() {
    for (const auto& place : field->Places)
      engine.CreateGameObject("item", place->gameObject())->tag = std::string(Tags::Item);
  }

  // Total experience that reaches `level` exactly.
  int ExpForLevel(int level) const {
    // Sums the cost of the levels below the target. For level 2 this is 40 + 46 = 86.
    int total = 0;
    for (int l = 0; l < level; ++l) total += gameplay->GetExpForLeveling(l);
    return total;
  }

  GameObject* world;
  GameObject* gameplayObject;
  GameFieldController* field;
  GameplayController* gameplay;
  BoostersController* boosters;
  std::vector<Feed> feeds;
  // Declared after feeds, so it is destroyed before the vector that its callback writes to.
  engine::Subscription feed;
};

// Level 0 costs 40 and level 1 costs 46, so 85 experience leaves 85 - 40 = 45 of 46 towards level
// 2. The level is derived from the total, and the total is what gets saved.
TEST_F(GameplayControllerTest, LevelFollowsTheStoredExperience) {
  Start();
  EXPECT_EQ(gameplay->levelCurrent(), 0);
  EXPECT_EQ(gameplay->expNeeded(), 40);
  gameplay->exp().SetCount(85);
  EXPECT_EQ(gameplay->levelCurrent(), 1);
  EXPECT_EQ(gameplay->expCurrent(), 45);
  EXPECT_FLOAT_EQ(gameplay->expProgress(), 45.f / 46.f);
  EXPECT_EQ(SaveableInt::Getint("World1_exp", -1), 85);
}

// 30 stays below the first 40, and 30 + 56 = 86 is exactly 40 + 46. The event and the achievement
// come once, with the final level 2, while the log line carries the level plus one.
TEST_F(GameplayControllerTest, CrossingTwoLevelsAtOnceIsOneLevelUp) {
  Start();
  int newLevels = 0;
  gameplay->OnNewLevel.Subscribe([&] { ++newLevels; });
  gameplay->AddExp(30);
  EXPECT_EQ(newLevels, 0);
  gameplay->AddExp(56);
  EXPECT_EQ(gameplay->levelCurrent(), 2);
  EXPECT_EQ(newLevels, 1);
  EXPECT_EQ(feeds, (std::vector<Feed>{{AchievementType::reach_level, 2, true}}));
  EXPECT_EQ(log.Count("NEW LEVEL"), 1);
  EXPECT_TRUE(log.Contains("level_reached_World1=3"));
}

TEST_F(GameplayControllerTest, TheHighestLevelIgnoresExperience) {
  Start();
  gameplay->exp().SetCount(ExpForLevel(34));
  // Subscribed after the experience is set, so that the count covers AddExp alone.
  int newLevels = 0;
  gameplay->OnNewLevel.Subscribe([&] { ++newLevels; });
  gameplay->AddExp(5000);
  EXPECT_EQ(gameplay->expTotal(), ExpForLevel(34));
  EXPECT_EQ(gameplay->levelCurrent(), 34);
  EXPECT_TRUE(gameplay->IsMaxLevel());
  EXPECT_FLOAT_EQ(gameplay->expProgress(), 1.f);
  EXPECT_EQ(newLevels, 0);
}

// The cap is tested before an addition and does not trim its result. At level 33 the whole amount
// goes in and ends at 36; from there the level is already past 34 and the next 10 are dropped.
TEST_F(GameplayControllerTest, OneLargeAdditionMayPassTheCapAndLaterOnesAreIgnored) {
  Start();
  gameplay->exp().SetCount(ExpForLevel(33));
  gameplay->AddExp(ExpForLevel(36) - ExpForLevel(33));
  EXPECT_EQ(gameplay->levelCurrent(), 36);
  gameplay->AddExp(10);
  EXPECT_EQ(gameplay->expTotal(), ExpForLevel(36));
}

TEST_F(GameplayControllerTest, CrateTimeDividesByTheBoosterAndThePermanentBoost) {
  Booster booster(BoosterType::FasterCrates, 2);
  Start({booster});
  // The list passed to Start holds a copy of the local booster, so the state has to be changed on
  // the one the controller returns.
  Booster* faster = boosters->GetBooster(BoosterType::FasterCrates);
  ASSERT_NE(faster, nullptr);
  EXPECT_EQ(boosters->GetBooster(BoosterType::CoinsPerSecond), nullptr);
  EXPECT_FLOAT_EQ(gameplay->TimeForBoxCurrent(), 5.f);  // never activated: in cooldown

  // A booster counts once it is out of cooldown and its end time lies ahead: 5 / 2 = 2.5 seconds.
  // One second past the 60 the plain 5 seconds return.
  faster->SetIsCooldown(false);
  faster->SetTimeNext(clock->UtcNow() + engine::TimeSpan::FromSeconds(60));
  EXPECT_TRUE(faster->IsActive());
  EXPECT_FLOAT_EQ(gameplay->TimeForBoxCurrent(), 2.5f);

  clock->Advance(engine::TimeSpan::FromSeconds(61));
  EXPECT_FLOAT_EQ(gameplay->TimeForBoxCurrent(), 5.f);
}

TEST_F(GameplayControllerTest, ATapAddsTimeUpToTheCrateTime) {
  Start();
  // With a permanent boost of 1 the crate time is 10 seconds instead of the 5 seen in the other
  // tests.
  GlobalBoosterController::instance()->fasterCrates._value = 1;
  gameplay->SetTimerBox(3);
  gameplay->ClickBox();
  EXPECT_FLOAT_EQ(gameplay->TimerBox(), 4.f);
  // A tap is worth one second, so 9.5 would become 10.5 and is clamped to 10. The clamped tap
  // still counts for the achievement.
  gameplay->SetTimerBox(9.5f);
  gameplay->ClickBox();
  EXPECT_FLOAT_EQ(gameplay->TimerBox(), 10.f);
  EXPECT_EQ(feeds.size(), 2u);
  EXPECT_EQ(feeds.front(), Feed(AchievementType::tap_crate_times, 1, false));
}

// Listeners hear the tap even when no crate can be dropped, but neither the timer nor the
// achievement moves.
TEST_F(GameplayControllerTest, ATapOnAFullFieldOnlyRaisesTheClick) {
  Start();
  FillField();
  int clicks = 0;
  gameplay->OnBoxClicked.Subscribe([&] { ++clicks; });
  gameplay->SetTimerBox(2);
  gameplay->ClickBox();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(gameplay->TimerBox(), 2.f);
  EXPECT_TRUE(feeds.empty());
}

// The crate time is 5 seconds here, so 1 + 4.1 passes it once. The tolerance leaves room for the
// frame that Start has already run.
TEST_F(GameplayControllerTest, TheTimerFillsRaisesReadyOnceAndStandsStillOnAFullField) {
  Start();
  int ready = 0;
  gameplay->OnBoxReady.Subscribe([&] { ++ready; });
  Advance(1);
  EXPECT_NEAR(gameplay->TimerBox(), 1.f, 0.05f);
  Advance(4.1f);
  EXPECT_EQ(ready, 1);
  EXPECT_LT(gameplay->TimerBox(), 0.2f);  // the field dropped (or tried to) and reset it

  FillField();
  gameplay->SetTimerBox(1);
  Advance(2);
  EXPECT_FLOAT_EQ(gameplay->TimerBox(), 1.f);
}

TEST_F(GameplayControllerTest, TutorialStepsHoldTheTimer) {
  struct Case {
    int step;
    bool runs;
  };
  // Both sides of each change are covered: held up to 4, running from 5 to 10, held at 11 and 12,
  // running from 13.
  const Case cases[] = {{0, false},  {4, false},  {5, true}, {10, true},
                        {11, false}, {12, false}, {13, true}};
  Start();
  for (const Case& c : cases) {
    // Frames run past step 12 clear this flag, and Start ran at step 15. Without setting it again
    // the steps below would not be looked at.
    gameplay->isCheckTutor = true;
    TutorialController::SetStep(c.step);
    gameplay->SetTimerBox(0);
    Advance(0.5f);
    EXPECT_EQ(gameplay->TimerBox() > 0, c.runs) << "step " << c.step;
  }
}

// The value stays at exactly the one second from the tap, which shows that the half second of
// frames added nothing.
TEST_F(GameplayControllerTest, TapsAddTimeWhileTheTutorialHoldsTheTimer) {
  TutorialController::SetStep(11);
  Start();
  gameplay->ClickBox();
  Advance(0.5f);
  EXPECT_FLOAT_EQ(gameplay->TimerBox(), 1.f);
}

TEST_F(GameplayControllerTest, PastStepTwelveTheStepIsNoLongerRead) {
  TutorialController::SetStep(13);
  Start();
  Frame();
  EXPECT_FALSE(gameplay->isCheckTutor);
  // Going back to a holding step has no effect once the flag is cleared.
  TutorialController::SetStep(11);
  gameplay->SetTimerBox(0);
  Advance(0.5f);
  EXPECT_GT(gameplay->TimerBox(), 0.f);
}

TEST_F(GameplayControllerTest, AHiddenWorldsTimerStandsStill) {
  Start();
  world->SetActive(false);
  gameplay->SetTimerBox(0);
  Advance(1);
  EXPECT_FLOAT_EQ(gameplay->TimerBox(), 0.f);
  world->SetActive(true);
  Advance(1);
  EXPECT_GT(gameplay->TimerBox(), 0.f);
}

// A negative amount subtracts, 250 - 50 = 200. The default of -1 in the read makes a missing key
// differ from an empty balance.
TEST_F(GameplayControllerTest, CoinsAreTheWorldsStoredBalance) {
  Start();
  gameplay->AddCoins(250);
  gameplay->AddCoins(-50);
  Frame();
  EXPECT_EQ(gameplay->coins().count(), engine::Decimal(200));
  EXPECT_EQ(SaveableDecimal::GetDecimal("World1_coins", engine::Decimal(-1)), engine::Decimal(200));
}

}  // namespace
