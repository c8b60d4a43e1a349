#pragma once

#include "core/GameAnswer.h"

// What the field asks before it drops a crate or runs its crate timer, answered by whichever
// feature holds the drops back (one answer for the whole game). Without one, nothing is held.
class DropRules {
 public:
  enum class TimerGate {
    // The crate timer stands still for now.
    Hold,
    // The crate timer runs; ask again next frame.
    Run,
    // The crate timer runs from now on; no need to ask again.
    RunForGood,
  };

  virtual ~DropRules() = default;

  // Plain and mystery crates from the timer are held back.
  virtual bool AreTimerCratesHeld() const { return false; }
  // The next timer crate is a plain grade-0 crate on a fixed place, not a random one.
  virtual bool IsDropScripted() const { return false; }
  virtual TimerGate CrateTimerGate() const { return TimerGate::RunForGood; }
  // The popup of offline earnings may show.
  virtual bool IsReturningPopupAllowed() const { return true; }

  // The rules in force: the ones set, or the neutral ones.
  static const DropRules& Current() { return GameAnswer<DropRules>::Current(); }
  // Null brings back the neutral rules.
  static void Set(const DropRules* rules) { GameAnswer<DropRules>::Set(rules); }
};
