/*
 * Checks an animator that moves a child object through short clips started by name or by trigger.
 * A trigger is recorded when set and waits until a frame, where one that names a clip starts it
 * and is used up. While a clip plays, the child is offset from its rest pose, and it must be back
 * there when the clip ends or the animator is disabled.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/engine/Engine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class AnimatorTest : public testing_support::EngineTest {
 protected:
  // An object with a child "Visual" at rest at (0, 0, -1), animated by the object's animator.
  Animator* MakeAnimated() {
    GameObject* root = engine.CreateGameObject("crate");
    GameObject* visual = engine.CreateGameObject("Visual", root);
    // The rest pose has a z other than 0, so the tests notice a clip that overwrites the position
    // where it should add to it.
    visual->transform().SetLocalPosition({0, 0, -1});
    auto* animator = root->AddComponent<Animator>();
    animator->visualPath = "Visual";
    animator->AddClip({"drop", 0.3f, {0, 3, 0}});
    animator->AddClip({.name = "shake", .duration = 0.5f, .wobbleDegrees = 10});
    return animator;
  }
  static Transform& Visual(Animator* a) { return a->gameObject()->Find("Visual")->transform(); }
};

TEST_F(AnimatorTest, TriggersAreRecordedAndOnlyClipTriggersAreUsedUp) {
  Animator* a = MakeAnimated();
  a->SetTrigger("shake");
  a->SetTrigger("merge");
  a->SetTrigger("merge");
  EXPECT_EQ(a->triggerHistory(), (std::deque<std::string>{"shake", "merge", "merge"}));
  // "shake" names a clip and is consumed here. "merge" has none, so it stays set until
  // ResetTrigger.
  Frame();
  EXPECT_FALSE(a->IsTriggerSet("shake"));
  EXPECT_EQ(a->currentState(), "shake");
  EXPECT_TRUE(a->IsTriggerSet("merge"));
  a->ResetTrigger("merge");
  EXPECT_FALSE(a->IsTriggerSet("merge"));
}

TEST_F(AnimatorTest, TriggerHistoryKeepsTheLatest) {
  Animator* a = MakeAnimated();
  for (size_t i = 0; i < Animator::kTriggerHistory + 3; ++i) a->SetTrigger(std::to_string(i));
  ASSERT_EQ(a->triggerHistory().size(), Animator::kTriggerHistory);
  // Three more than fit were set, numbered from 0, so 0, 1 and 2 have been dropped from the front.
  EXPECT_EQ(a->triggerHistory().front(), "3");
  EXPECT_EQ(a->triggerHistory().back(), std::to_string(Animator::kTriggerHistory + 2));
}

TEST_F(AnimatorTest, ParametersReadBackWithDefaults) {
  Animator* a = MakeAnimated();
  a->SetBool("isEnabled", true);
  a->SetFloat("speed", 2.5f);
  a->SetInteger("state", 2);
  EXPECT_TRUE(a->GetBool("isEnabled"));
  // Reading a parameter that was not set gives false or 0.
  EXPECT_FALSE(a->GetBool("isMultiplier"));
  EXPECT_EQ(a->GetFloat("speed"), 2.5f);
  EXPECT_EQ(a->GetFloat("other"), 0);
  EXPECT_EQ(a->GetInteger("state"), 2);
}

TEST_F(AnimatorTest, DropFallsInFromAboveAndSettlesAtRest) {
  Animator* a = MakeAnimated();
  a->Play("drop");
  EXPECT_TRUE(a->isPlaying());
  // Play poses the child at once, without waiting for a frame: rest (0, 0, -1) plus the clip's
  // offset (0, 3, 0).
  EXPECT_EQ(Visual(a).localPosition(), (Vec3{0, 3, -1}));
  Frame(0.1f);
  float early = Visual(a).localPosition().y;
  Frame(0.1f);
  float late = Visual(a).localPosition().y;
  EXPECT_GT(early, late);
  EXPECT_GT(late, 0);
  Frame(0.1f);
  // Four steps make 0.4 seconds, clearly past the clip's 0.3, so the result does not hang on
  // rounding at the exact end.
  Frame(0.1f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(Visual(a).localPosition(), (Vec3{0, 0, -1}));
}

TEST_F(AnimatorTest, ShakeWobblesAndDisablingPutsTheVisualBack) {
  Animator* a = MakeAnimated();
  a->SetTrigger("shake");
  Frame(0.05f);
  Frame(0.05f);
  EXPECT_NE(Visual(a).localRotation(), 0);
  // At 0.1 of 0.5 seconds the clip is still running, so it is the disabling that has to restore
  // the pose.
  a->SetEnabled(false);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(Visual(a).localRotation(), 0);
  EXPECT_EQ(Visual(a).localPosition(), (Vec3{0, 0, -1}));
}

TEST_F(AnimatorTest, CopyTakenMidClipFinishesOnItsOwnVisual) {
  Animator* original = MakeAnimated();
  original->Play("drop");
  Frame(0.1f);
  // The child is copied while it is in the air. The copy must take over the original's rest pose,
  // because taking the current position as rest would leave it hanging above the ground.
  Animator* copy = engine.Instantiate(*original->gameObject())->GetComponent<Animator>();
  original->SetEnabled(false);
  EXPECT_EQ(Visual(original).localPosition(), (Vec3{0, 0, -1}));
  // Stopping the original put its own child back and left the copy's alone.
  EXPECT_GT(Visual(copy).localPosition().y, 0);
  // With the 0.1 seconds played before the copy was made, this passes the clip's 0.3.
  Advance(0.3f, 0.1f);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_EQ(Visual(copy).localPosition(), (Vec3{0, 0, -1}));
}

TEST_F(AnimatorTest, PlayWithoutAClipOnlyEntersTheState) {
  Animator* a = MakeAnimated();
  a->Play("idle");
  // A name without a clip is accepted as a state, so nothing moves and nothing counts as playing.
  EXPECT_EQ(a->currentState(), "idle");
  EXPECT_FALSE(a->isPlaying());
}

}  // namespace
