/*
 * Follows the HUD's booster button through a whole cycle of cooldown, ready, active and cooldown
 * again. The fixture names World1 as the shown world and adds the booster before the world starts;
 * the test then only advances time and reads colour and caption.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core/ShownWorld.h"
#include "features/boosters/BoostersController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::TimeSpan;

// The HUD's booster button follows the coins booster (60 s active, 180 s cooldown) of the world
// shown.
class BoosterButtonTest : public HudFixture {
 protected:
  struct Shown : ShownWorld {
    std::string Name() const override { return "World1"; }
  };

  BoosterButtonTest() {
    ShownWorld::Set(&shown);
    boosters->_boosters.emplace_back(BoosterType::CoinsPerSecond, 2);
    StartWorld();
  }
  // The global points to a member that is destroyed before the base fixture, so it is cleared
  // first.
  ~BoosterButtonTest() override { ShownWorld::Set(nullptr); }

  Booster& booster() { return boosters->_boosters.front(); }
  engine::Color ButtonColor() const { return hud->_boosterButtonImage->sprite.color; }
  std::string Caption() const { return hud->_boosterButtonText->text; }

  Shown shown;
};

TEST_F(BoosterButtonTest, TheButtonShowsTheBoostersStateAndCountsDownWhileActive) {
  EXPECT_EQ(ButtonColor(), hud->_colorBoosterCooldown);
  EXPECT_EQ(Caption(), "x2 Boost");
  // Half a second past the 180 s cooldown.
  Advance(180.5f);
  EXPECT_EQ(ButtonColor(), hud->_colorBoosterReady);
  booster().Activate();
  Advance(10.5f);
  EXPECT_EQ(ButtonColor(), hud->_colorBoosterActive);
  EXPECT_EQ(Caption(), "00:00:49");  // 49.5 s left
  EXPECT_EQ(hud->_earnedCoinsText->color, hud->_colorOnBoost);
  // 10.5 + 50.5 = 61 s since activation, just over the 60 s the boost lasts.
  Advance(50.5f);
  EXPECT_EQ(ButtonColor(), hud->_colorBoosterCooldown);
  EXPECT_EQ(Caption(), "x2 Boost");
}

}  // namespace
