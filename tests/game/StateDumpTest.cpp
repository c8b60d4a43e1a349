/*
 * Checks that dumping the game state only looks at the process-wide services: it must not create
 * one that is absent, yet must use the values of one that lives. Both tests compare the dumped
 * crate time with the gameplay controller's own.
 */
#include <gtest/gtest.h>

#include "core/GameplayController.h"
#include "core/PopupController.h"
#include "features/boosters/GlobalBoosterController.h"
#include "features/tutorial/TutorialController.h"
#include "game/StateDump.h"
#include "support/WorldFixture.h"
#include "ui/UIMainController.h"

namespace {

// A world whose controllers have woken, before any frame has run: nothing has asked for the
// process-wide services yet.
class StateDumpTest : public testing_support::WorldFixture {
 protected:
  StateDumpTest() { world->SetActive(true); }

  static bool AnyServiceLives() {
    return GlobalBoosterController::HasInstance() || PopupController::HasInstance() ||
           TutorialController::HasInstance() || UIMainController::HasInstance();
  }
};

TEST_F(StateDumpTest, ReadingTheStateCreatesNoService) {
  // If a service already lived here, the check after the dump would prove nothing.
  ASSERT_FALSE(AnyServiceLives());
  const auto dump = DumpGameState({"World1"});
  EXPECT_FALSE(AnyServiceLives());
  EXPECT_EQ(engine.FindRoot("GlobalBoosterController"), nullptr);
  EXPECT_FLOAT_EQ(dump["worlds"]["World1"]["timeForBox"].get<float>(), gameplay->timeForBox);
  EXPECT_TRUE(dump["popups"].empty());
  EXPECT_TRUE(dump["tutorialTip"].is_null());
}

TEST_F(StateDumpTest, ALivingServiceIsRead) {
  // The first call to instance() creates the service, so this dump has a booster to read.
  GlobalBoosterController::instance()->fasterCrates._value = 4;
  const auto dump = DumpGameState({"World1"});
  // A booster value of 4 cuts the dumped time to a quarter.
  EXPECT_FLOAT_EQ(dump["worlds"]["World1"]["timeForBox"].get<float>(), gameplay->timeForBox / 4);
}

}  // namespace
