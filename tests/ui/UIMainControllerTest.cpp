/*
 * Checks the main screen's world buttons, which appear when the world they depend on reaches a
 * required level. The fixture starts World1 and then builds the screen with two buttons that both
 * wait for its level 2. The first look at the worlds happens after a delay, so the tests advance
 * past it before they check anything.
 */
#include "ui/UIMainController.h"

#include <gtest/gtest.h>

#include "core/GameplayController.h"
#include "features/worlds/World.h"
#include "platform/engine/Log.h"
#include "support/WorldFixture.h"
#include "ui/MainUiBuilder.h"

namespace {

class UIMainControllerTest : public testing_support::WorldFixture {
 protected:
  UIMainControllerTest() {
    world->AddComponent<World>()->isActiveByDefault = true;
    StartWorld();
    main = MainUiBuilder(engine).Build({{{2, "World1"}, "World2"}, {{2, "World1"}, "World1"}},
                                       {"World1"});
  }

  bool ButtonShown(size_t index) const { return main->_buttons[index]._button->activeSelf(); }

  UIMainController* main = nullptr;
};

TEST_F(UIMainControllerTest, AWorldButtonShowsAtOnceWhenItsDependentWorldReachesTheLevel) {
  Advance(UIMainController::kSetDelay + 0.1f);
  EXPECT_FALSE(ButtonShown(0));
  EXPECT_FALSE(main->IsWorldUnlocked("World2"));

  // Level 1 needs 40 points and level 2 another 46. The first gain must leave the button hidden,
  // and the second must show it without any time passing.
  gameplay->AddExp(40);  // level 1
  EXPECT_FALSE(ButtonShown(0));
  gameplay->AddExp(46);  // level 2
  EXPECT_TRUE(ButtonShown(0));
  EXPECT_TRUE(ButtonShown(1));
  EXPECT_TRUE(main->IsWorldUnlocked("World2"));
  // No button was set up for World3, and a world without such a condition counts as unlocked.
  EXPECT_TRUE(main->IsWorldUnlocked("World3"));
}

TEST_F(UIMainControllerTest, AWorldWithoutGameplayIsSkippedWithALogLine) {
  // This object has a world component but no gameplay; its name appears in the log line.
  engine.CreateGameObject("Empty")->AddComponent<World>();
  Advance(UIMainController::kSetDelay + 0.1f);
  EXPECT_TRUE(log.Contains("###NO GPC Empty"));
}

}  // namespace
