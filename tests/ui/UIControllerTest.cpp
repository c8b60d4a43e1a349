/*
 * Checks what the HUD displays against the state of the running world: level, experience, coins,
 * crate timer, the idle hint hand and booster colours. Some labels change at once while others
 * wait for a fast or slow refresh, so the tests advance time by those periods before reading them.
 * World settings that matter at the start, such as the tutorial step or the highest level, are set
 * before StartWorld. The last test also runs a remote configuration service by hand to reach the
 * moment its values arrive.
 */
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <ostream>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "features/boosters/Booster.h"
#include "features/boosters/BoostersController.h"
#include "platform/sdk/remote/RemoteConfigService.h"
#include "services/FirebaseInitializer.h"
#include "services/FirebaseRemoteConfigController.h"
#include "ui/ClickBoxPanel.h"
#include "ui/HudFixture.h"

namespace {

using UIControllerTest = HudFixture;

TEST_F(UIControllerTest, LevelLabelCountsFromOneAndMaxLevelTextWinsAtTheNextSlowRefresh) {
  // The highest level is lowered to 2 so that a single level-up reaches it.
  gameplay->MaxLevel = 2;
  StartWorld();
  EXPECT_EQ(hud->_levelText->text, "1");
  EXPECT_EQ(hud->_experienceText->text, "0/40");

  // Exactly 40 points fill the first level and leave nothing over, so the counter restarts at
  // 0/46. The text "MAX" replaces it only at the slow refresh.
  gameplay->AddExp(40);  // the highest level
  EXPECT_EQ(hud->_levelText->text, "2");
  EXPECT_EQ(hud->_experienceText->text, "0/46");
  Advance(UIController::kSlowRefresh + 0.02f);
  EXPECT_EQ(hud->_experienceText->text, "MAX");
}

TEST_F(UIControllerTest, SiblingControllersFindTheWorldsHud) {
  StartWorld();
  EXPECT_EQ(gameplay->GetController<UIController>(), hud);
  EXPECT_EQ(hud->gameplayController(), gameplay);
}

struct HandCase {
  const char* name;
  int tutorialStep;
  bool fieldFull;
  bool handShown;
};
// GoogleTest finds this by argument type and prints it for a failing case instead of the raw bytes
// of the struct.
void PrintTo(const HandCase& c, std::ostream* os) {
  *os << "step " << c.tutorialStep << (c.fieldFull ? ", field full" : "")
      << (c.handShown ? ": shown" : ": hidden");
}

class HintHandTest : public HudFixture, public testing::WithParamInterface<HandCase> {};

TEST_P(HintHandTest, ShowsAfterTheIdleTimeFromStepTenWhileAPlaceIsFree) {
  const HandCase& c = GetParam();
  SetTutorialStep(c.tutorialStep);
  StartWorld();
  if (c.fieldFull) FillWith({0, 1, 2, 3, 4, 5});
  // The checks lie half a second before and half a second after the idle time, and the last one 30
  // seconds later shows that the state holds.
  Advance(hud->_handTime - 0.5f);
  EXPECT_FALSE(HandShown());
  Advance(1);
  EXPECT_EQ(HandShown(), c.handShown);
  EXPECT_EQ(hud->_objBoxFullText->activeSelf(), c.fieldFull);
  Advance(30);
  EXPECT_EQ(HandShown(), c.handShown);
}

// Steps 9 and 10 mark the boundary for the hand. FullField uses a finished tutorial, so only the
// lack of a free place can hide it.
INSTANTIATE_TEST_SUITE_P(Steps, HintHandTest,
                         testing::Values(HandCase{"StepNine", 9, false, false},
                                         HandCase{"StepTen", 10, false, true},
                                         HandCase{"Finished", 15, false, true},
                                         HandCase{"FullField", 15, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIControllerTest, TheCrateButtonTapsTheTimerAndPutsTheHandAway) {
  SetTutorialStep(15);
  StartWorld();
  Advance(hud->_handTime + 0.5f);
  ASSERT_TRUE(HandShown());
  // Read before the click, since the tap itself moves the timer forward.
  const float timer = gameplay->TimerBox();

  Click(
      *hud->gameObject()->GetComponentInChildren<ClickBoxPanel>()->GetComponent<engine::Button>());
  // The timer must gain at least nine tenths of a tap's worth, which leaves room for small
  // deviations.
  EXPECT_GT(gameplay->TimerBox(), timer + gameplay->timePerClick * 0.9f);
  // The hand is put away at a refresh and not inside the click, so two fast periods are allowed
  // for it.
  Advance(UIController::kFastRefresh * 2);
  EXPECT_FALSE(HandShown());
}

TEST_F(UIControllerTest, SlowRefreshShowsShortenedCoinsAndTheCrateCounterFollowsTheTimer) {
  SetTutorialStep(15);
  StartWorld();
  gameplay->AddCoins(12345);
  Advance(UIController::kSlowRefresh + 0.02f);
  // 12345 is shown in thousands with one decimal, which gives 12.3K.
  EXPECT_EQ(hud->_earnedCoinsText->text, "12.3K");
  EXPECT_EQ(hud->_textBoxCounter->text, std::to_string(gameplay->TimerBoxRemainingInt()));
  EXPECT_NEAR(hud->_boxFillProgressImage->fillAmount(), gameplay->TimerBoxProgress(), 0.01f);
}

// The HUD colours its coin labels again once the remote values arrive, so a booster that became
// active meanwhile shows without waiting for the HUD to be shown anew.
TEST_F(UIControllerTest, TheBoosterColoursAreCheckedAgainWhenTheRemoteValuesArrive) {
  testing_support::TempDir folder;
  engine::RemoteConfigServiceSettings settings;
  settings.source = folder.path() + "/remote-config.json";
  std::ofstream(settings.source) << R"({"inter_delay":"60"})";
  auto service = std::make_shared<engine::RemoteConfigService>(settings);
  // In stepped mode the test moves the service forward with Step, so the arrival of the values
  // does not depend on real time.
  service->SetStepped(true);
  engine.CreateGameObject("FirebaseInitializer")
      ->AddComponent<FirebaseInitializer>()
      ->SetService(service);
  auto* remote = engine.CreateGameObject("FirebaseRemoteConfigController")
                     ->AddComponent<FirebaseRemoteConfigController>();
  Booster& booster = boosters->_boosters.emplace_back(BoosterType::CoinsPerSecond, 3);
  booster.Initialize("World1");
  // The cooldown is set before the world starts and ends ten minutes away, so the HUD first paints
  // its label in the normal colour and the booster can't become ready by itself.
  booster.SetIsCooldown(true);
  booster.SetTimeNext(clock->UtcNow() + engine::TimeSpan::FromSeconds(600));
  StartWorld();
  ASSERT_EQ(hud->_earnedCoinsText->color, hud->_colorNormal);

  // Changes the booster without telling the HUD; only the arrival of the remote values can prompt
  // the new colour.
  booster.SetIsCooldown(false);
  // Each round gives the components a frame and then lets the service work. Ten rounds bound the
  // wait, so a fetch that never completes fails the test instead of hanging it.
  for (int i = 0; i < 10 && !remote->isUpdated(); ++i) {
    Frame();
    ASSERT_TRUE(service->Step(std::chrono::seconds(20)));
  }
  ASSERT_TRUE(remote->isUpdated());
  // The HUD gets one more frame to react after the update is flagged.
  Frame();
  EXPECT_EQ(hud->_earnedCoinsText->color, hud->_colorOnBoost);
}

}  // namespace
