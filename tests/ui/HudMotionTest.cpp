#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "art/FlyingCoin.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/CoinFlights.h"
#include "ui/FillEase.h"
#include "ui/LevelUpBurst.h"
#include "ui/RollingCounter.h"

namespace {

// The HUD with the motion a window run gives it: the rolling counter and the smooth fill.
class HudMotionTest : public HudFixture {
 protected:
  HudMotionTest() {
    counter = hud->_earnedCoinsText->gameObject()->AddComponent<RollingCounter>();
    counter->_text = hud->_earnedCoinsText;
    hud->_coinsCounter = counter;
    fill = hud->_boxFillProgressImage->gameObject()->AddComponent<FillEase>();
    fill->_image = hud->_boxFillProgressImage;
    hud->_boxFillEase = fill;
    SetTutorialStep(15);
    StartWorld();
  }

  RollingCounter* counter = nullptr;
  FillEase* fill = nullptr;
};

TEST_F(HudMotionTest, TheCoinCounterRollsUpToNewCoinsAndEndsOnTheirExactText) {
  gameplay->AddCoins(1000);
  Advance(UIController::kSlowRefresh + 0.02f);
  EXPECT_EQ(hud->_earnedCoinsText->text, "1K") << "the first amount shows at once";
  gameplay->AddCoins(11345);
  Advance(UIController::kSlowRefresh + 0.02f);
  Advance(counter->rollTime / 2);
  const double halfway = counter->shown();
  EXPECT_GT(halfway, 1000 + 11345 * 0.5);  // eased out: past the middle
  EXPECT_LT(halfway, 12345);
  EXPECT_NE(hud->_earnedCoinsText->text, "12.3K");
  Advance(counter->rollTime);
  EXPECT_EQ(hud->_earnedCoinsText->text, "12.3K");
  EXPECT_FALSE(counter->rolling());
}

TEST_F(HudMotionTest, TheCounterStopsRollingWhileTheTimeScaleIsZero) {
  gameplay->AddCoins(1000);
  Advance(UIController::kSlowRefresh + 0.02f);
  gameplay->AddCoins(9000);
  Advance(UIController::kSlowRefresh + 0.02f);
  engine::Time::SetTimeScale(0);
  const double shown = counter->shown();
  Advance(2);
  EXPECT_EQ(counter->shown(), shown);
  engine::Time::SetTimeScale(1);
}

TEST_F(HudMotionTest, TheCrateButtonFillsThroughItsEaseTowardsTheTimer) {
  gameplay->ClickBox();
  Advance(fill->easeTime * 10);
  EXPECT_NEAR(fill->target(), gameplay->TimerBoxProgress(), 0.01f);
  // Trailing the running timer by a little.
  EXPECT_NEAR(hud->_boxFillProgressImage->fillAmount(), fill->target(), 0.05f);
}

TEST_F(HudMotionTest, AFillEasesTowardsItsTargetAndStartsOverAtOnce) {
  engine::GameObject* object = engine.CreateGameObject("fill");
  auto* image = object->AddComponent<engine::Image>();
  image->fillMethod = engine::FillMethod::Horizontal;
  auto* ease = object->AddComponent<FillEase>();
  ease->_image = image;
  ease->SetTarget(0.2f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f) << "the first amount shows at once";
  ease->SetTarget(0.6f);
  Frame(1.f / 60);
  EXPECT_GT(image->fillAmount(), 0.2f);
  EXPECT_LT(image->fillAmount(), 0.6f);
  Advance(ease->easeTime * 10);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.6f);
  // A crate dropped: the timer starts over and the fill with it, without sweeping back.
  ease->SetTarget(0.01f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.01f);
}

TEST_F(HudMotionTest, TheLevelBurstFlaresForItsOwnWorldsLevelUpOnly) {
  engine::GameObject* object = engine.CreateGameObject("LevelBurst", hud->gameObject());
  object->AddComponent<engine::Image>();
  auto* burst = object->AddComponent<LevelUpBurst>();
  burst->_world = "World1";
  burst->_star = hud->_star;
  burst->_starTrigger = UIController::kStarTrigger;
  Frame();
  EXPECT_FALSE(burst->playing());
  GameEvents::onLevelUp.Raise("World2", 3);
  EXPECT_FALSE(burst->playing());
  GameEvents::onLevelUp.Raise("World1", 3);
  EXPECT_TRUE(burst->playing());
  EXPECT_TRUE(hud->_star->IsTriggerSet(UIController::kStarTrigger) || hud->_star->isPlaying());
  Advance(burst->duration + 0.05f);
  EXPECT_FALSE(burst->playing());
  EXPECT_FLOAT_EQ(object->GetComponent<engine::Image>()->color.a, 0);
}

struct CoinsCase {
  double amount, fieldPerTick;
  int coins;
};

TEST(CoinFlights, OnlyTheBiggerTicksSendCoinsMoreTheBiggerTheyAre) {
  const CoinFlightsSettings s{.minShare = 0.2f, .maxCoins = 5};
  const CoinsCase cases[] = {{0, 100, 0},   {10, 100, 0},  {19, 100, 0}, {21, 100, 1}, {60, 100, 3},
                             {100, 100, 5}, {500, 100, 5}, {10, 0, 0},   {-5, 100, 0}};
  for (const CoinsCase& c : cases)
    EXPECT_EQ(CoinFlights::CoinsFor(c.amount, c.fieldPerTick, s), c.coins)
        << c.amount << " of " << c.fieldPerTick;
}

TEST_F(HudMotionTest, ABigTickSendsPooledCoinsToTheCounterCappedPerFrame) {
  engine::GameObject* coinTemplate = engine.CreateTemplate("FlyingCoin");
  coinTemplate->AddComponent<engine::SpriteRenderer>();
  coinTemplate->AddComponent<FlyingCoin>()->time = 0.3f;
  auto* flights = hud->gameObject()->AddComponent<CoinFlights>();
  flights->_world = "World1";
  flights->maxCoins = 4;
  flights->maxPerFrame = 3;
  flights->_coinTemplate = coinTemplate;
  Item* top = field->SpawnItemAtPlace(field->Places[0]->transform(), 8);
  field->SpawnItemAtPlace(field->Places[1]->transform(), 0);
  Frame();
  const auto flying = [&] {
    int n = 0;
    for (FlyingCoin* coin : engine.FindObjectsOfTypeAll<FlyingCoin>()) n += coin->flying() ? 1 : 0;
    return n;
  };
  // The top item brings nearly all the field's income: four coins, three of them this frame.
  Item::OnItemTicked.Raise(*top, top->CoinsPerTickCurrent());
  EXPECT_EQ(flying(), 3);
  Item::OnItemTicked.Raise(*top, top->CoinsPerTickCurrent());
  EXPECT_EQ(flying(), 3);
  Advance(1);
  EXPECT_EQ(flying(), 0);
  // The coins went back to their pool: the next tick reuses them.
  const size_t made = engine.FindObjectsOfTypeAll<FlyingCoin>().size();
  Item::OnItemTicked.Raise(*top, top->CoinsPerTickCurrent());
  EXPECT_EQ(engine.FindObjectsOfTypeAll<FlyingCoin>().size(), made);
}

}  // namespace
