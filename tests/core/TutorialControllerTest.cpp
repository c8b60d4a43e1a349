/*
 * Checks that a tutorial step reads back as set and lies in the preference store as an integer
 * under its prefixed key.
 */
#include "core/TutorialController.h"

#include <gtest/gtest.h>

#include "persistence/PrefsTest.h"

namespace {

class TutorialControllerTest : public persistence_testing::PrefsTest {
 protected:
  TutorialControllerTest() {}
};

TEST_F(TutorialControllerTest, TheStepIsTheStoredOne) {
  TutorialController::SetStep(7);
  EXPECT_EQ(TutorialController::Step(), 7);
  EXPECT_EQ(store->GetInt("__tutorial_step", -1), 7);
}

}  // namespace
