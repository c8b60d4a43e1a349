/*
 * Checks which parts of an object's transform are put back when it is hidden or shown, as chosen
 * by a set of flags. The fixture creates an object with known values, and the tests move it away
 * and compare the transform after switching it off or on. Another test follows the animator on the
 * same object, which is off right after a showing and on again one frame later.
 */
#include "ui/ResetOnEnable.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using engine::Vec3;

struct ResetCase {
  const char* name;
  // The flags come in pairs for scale, rotation and position. The first of a pair asks for a reset
  // and the second for the saved value; with the second unset the part goes neutral, which is 0
  // for position and rotation and 1 for scale.
  ResetOnEnableSettings flags;
  Vec3 position;
  float rotation;
  Vec3 scale;
};
void PrintTo(const ResetCase& c, std::ostream* os) {
  *os << c.name;
}

// An object created at (1, 2, 3), turned 30 degrees and scaled 2, then moved, turned and scaled
// away before it is shown again.
class ResetOnEnableTest : public testing_support::EngineTest,
                          public testing::WithParamInterface<ResetCase> {
 protected:
  // The created values differ from the neutral ones and from those of MoveAway, so a result shows
  // which of the three was applied.
  static constexpr Vec3 kCreatedAt{1, 2, 3};
  static constexpr Vec3 kCreatedScale{2, 2, 2};
  static constexpr float kCreatedRotation = 30;

  engine::GameObject* Object(const ResetOnEnableSettings& flags, bool withAnimator = false) {
    engine::GameObject* object = engine.CreateGameObject("Shown");
    // Transform and flags are set while the object is inactive, so that the component finds the
    // created values when it is first shown.
    object->SetActive(false);
    object->transform().SetLocalPosition(kCreatedAt);
    object->transform().SetLocalRotation(kCreatedRotation);
    object->transform().SetLocalScale(kCreatedScale);
    if (withAnimator) object->AddComponent<engine::Animator>();
    static_cast<ResetOnEnableSettings&>(*object->AddComponent<ResetOnEnable>()) = flags;
    object->SetActive(true);
    return object;
  }
  static void MoveAway(engine::GameObject* object) {
    object->transform().SetLocalPosition({9, 9, 9});
    object->transform().SetLocalRotation(90);
    object->transform().SetLocalScale({5, 5, 5});
  }
};

TEST_P(ResetOnEnableTest, ShowingAgainPutsBackWhatItsFlagsName) {
  const ResetCase& c = GetParam();
  engine::GameObject* object = Object(c.flags);
  object->SetActive(false);
  // Moved only after hiding, because hiding puts the values back too; this way the showing alone
  // has to do it.
  MoveAway(object);
  object->SetActive(true);
  EXPECT_EQ(object->transform().localPosition(), c.position);
  EXPECT_FLOAT_EQ(object->transform().localRotation(), c.rotation);
  EXPECT_EQ(object->transform().localScale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ResetOnEnableTest,
    testing::Values(
        ResetCase{"Nothing", {}, {9, 9, 9}, 90, {5, 5, 5}},
        ResetCase{
            "ToTheSavedValues", {true, true, true, true, true, true}, {1, 2, 3}, 30, {2, 2, 2}},
        ResetCase{"NeverSavedGoesNeutral",
                  {true, false, true, false, true, false},
                  {0, 0, 0},
                  0,
                  {1, 1, 1}},
        ResetCase{
            "OnlyTheScale", {true, true, false, false, false, false}, {9, 9, 9}, 90, {2, 2, 2}},
        ResetCase{
            "OnlyThePosition", {false, false, false, false, true, true}, {1, 2, 3}, 90, {5, 5, 5}}),
    testing_support::PrintedName());

TEST_F(ResetOnEnableTest, HidingPutsBackTooSoThatAHiddenObjectRests) {
  engine::GameObject* object = Object({true, true, true, true, true, true});
  // Moved while still shown, so that the hiding alone has to put the values back.
  MoveAway(object);
  object->SetActive(false);
  EXPECT_EQ(object->transform().localPosition(), kCreatedAt);
  EXPECT_EQ(object->transform().localScale(), kCreatedScale);
}

TEST_F(ResetOnEnableTest, TheAnimatorIsSwitchedOffAndBackOnInTheNextFrame) {
  engine::GameObject* object = Object({}, true);
  auto* animator = object->GetComponent<engine::Animator>();
  Frame();
  object->SetActive(false);
  object->SetActive(true);
  // No frame has run since the showing, so the animator is still off.
  EXPECT_FALSE(animator->enabled());
  Frame();
  EXPECT_TRUE(animator->enabled());
}

}  // namespace
