#pragma once

#include "features/tutorial/HandAnim.h"
#include "platform/engine/Component.h"

// Puts the tutorial hand on its object into its gesture each time the object is shown.
class TutorialHandleAnimationSet : public engine::Component {
 public:
  static constexpr const char* kStateParameter = "state";

  HandAnim _anim = HandAnim::idle;

  void OnEnable() override;
};
