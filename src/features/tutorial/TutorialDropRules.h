#pragma once

#include "core/DropRules.h"

// The tutorial's hold on the crates: the first crates drop where the tips point, the timer
// waits while a tip asks for something else, and the returning popup keeps out of the tips.
class TutorialDropRules : public DropRules {
 public:
  bool AreTimerCratesHeld() const override;
  bool IsDropScripted() const override;
  TimerGate CrateTimerGate() const override;
  bool IsReturningPopupAllowed() const override;

  // Puts the tutorial's rules in force for the whole game.
  static void Install();
};
