/*
 * Checks a component that hides its object once the tutorial has reached a required step. Each
 * test stores a step, creates the object and lets time pass. The component first looks after a
 * quarter of a second and from then on in every frame.
 */
#include "features/tutorial/DisableByTutorial.h"

#include <gtest/gtest.h>

#include <ostream>

#include "features/tutorial/TutorialController.h"
#include "persistence/PrefsTest.h"

namespace {

struct Case {
  int stepRequired;
  int step;
  bool hidden;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << "required " << c.stepRequired << " at step " << c.step;
}

class DisableByTutorialTest : public persistence_testing::PrefsTest,
                              public ::testing::WithParamInterface<Case> {
 protected:
  DisableByTutorial* Make(int stepRequired) {
    auto* component = engine.CreateGameObject("Hint")->AddComponent<DisableByTutorial>();
    // Set before the first frame, so the component already has its step when it first looks.
    component->stepRequired = stepRequired;
    return component;
  }
};

TEST_P(DisableByTutorialTest, HidesFromTheRequiredStepOn) {
  TutorialController::SetStep(GetParam().step);
  DisableByTutorial* hint = Make(GetParam().stepRequired);
  // Long enough to get past the initial quarter second.
  Advance(0.3f);
  EXPECT_EQ(hint->gameObject()->activeSelf(), !GetParam().hidden);
}

// The step itself counts as reached: with 5 required, step 4 still shows the object while 5 and 6
// hide it.
INSTANTIATE_TEST_SUITE_P(Steps, DisableByTutorialTest,
                         ::testing::Values(Case{5, 4, false}, Case{5, 5, true}, Case{5, 6, true},
                                           Case{0, 0, true}, Case{15, 14, false}));

TEST_F(DisableByTutorialTest, LooksOnlyAfterAQuarterSecondThenEveryFrame) {
  TutorialController::SetStep(3);
  DisableByTutorial* hint = Make(3);
  // The step is already reached, yet at 0.2 seconds it is too early to look; at 0.3 the object is
  // hidden.
  Advance(0.2f);
  EXPECT_TRUE(hint->gameObject()->activeSelf());
  Advance(0.1f);
  EXPECT_FALSE(hint->gameObject()->activeSelf());

  TutorialController::SetStep(1);
  DisableByTutorial* later = Make(2);
  // Gets past the delay while step 1 is still too low, so the change to step 2 is noticed in the
  // very next frame.
  Advance(1);
  ASSERT_TRUE(later->gameObject()->activeSelf());
  TutorialController::SetStep(2);
  Frame();
  EXPECT_FALSE(later->gameObject()->activeSelf());
}

}  // namespace
