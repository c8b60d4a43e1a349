#pragma once

#include "kit/SingletonBase.h"

// The first-run tutorial: a step counter kept in the preference store ("tutorial_step", 0 to
// 15, 15 finished). Other features read the step to hold themselves back while it runs.
class TutorialController : public SingletonMono<TutorialController> {
 public:
  static constexpr const char* kStepKey = "tutorial_step";

  // The stored step.
  static int Step();
  static void SetStep(int step);
  // The returning popup may show: from step 10 on, except at steps 11, 12 and 14.
  static bool IsOfflinePopupAllowed();
};
