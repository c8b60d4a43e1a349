/*
 * Checks that TutorialHandleAnimationSet writes its chosen gesture into the animator's integer
 * parameter on every activation of its object, not just the first one.
 */
#include "features/tutorial/TutorialHandleAnimationSet.h"

#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "support/TestEngine.h"

namespace {

class TutorialHandleAnimationSetTest : public testing_support::EngineTest {};

TEST_F(TutorialHandleAnimationSetTest, TheHandTakesItsGestureEachTimeItShows) {
  engine::GameObject* hand = engine.CreateGameObject("Hand");
  hand->SetActive(false);
  auto* animator = hand->AddComponent<engine::Animator>();
  hand->AddComponent<TutorialHandleAnimationSet>()->_anim = HandAnim::swipe;
  hand->SetActive(true);
  EXPECT_EQ(animator->GetInteger(TutorialHandleAnimationSet::kStateParameter), 2);
  // Zeroing the parameter makes the last check meaningful: the 2 can only come back if the
  // reactivation writes it again.
  animator->SetInteger(TutorialHandleAnimationSet::kStateParameter, 0);
  hand->SetActive(false);
  hand->SetActive(true);
  EXPECT_EQ(animator->GetInteger(TutorialHandleAnimationSet::kStateParameter), 2);
}

}  // namespace
