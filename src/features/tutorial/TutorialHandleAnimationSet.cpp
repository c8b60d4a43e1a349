/*
 * Each enabling writes the gesture's enum value into the animator's integer parameter; without an
 * animator nothing happens.
 */
#include "features/tutorial/TutorialHandleAnimationSet.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"

void TutorialHandleAnimationSet::OnEnable() {
  if (auto* animator = GetComponent<engine::Animator>())
    animator->SetInteger(kStateParameter, static_cast<int>(_anim));
}
