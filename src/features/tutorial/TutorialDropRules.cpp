/*
 * Answers the questions about crate drops from the stored tutorial step. The step is read again on
 * each call, so the rules hold no state of their own and one static instance can serve the whole
 * game.
 */
#include "features/tutorial/TutorialDropRules.h"

#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"

namespace {

bool IsInShop(int step) {
  return step == TutorialStep::ShopOpened || step == TutorialStep::CrateBought;
}

}  // namespace

bool TutorialDropRules::AreTimerCratesHeld() const {
  return IsInShop(TutorialController::Step());
}

bool TutorialDropRules::IsDropScripted() const {
  return TutorialController::Step() < TutorialStep::SecondCrateOpened;
}

DropRules::TimerGate TutorialDropRules::CrateTimerGate() const {
  const int step = TutorialController::Step();
  // Steps 0 to 4 hold the timer, 5 to 10 run it, 11 and 12 hold it again, and from 13 on it runs
  // for good.
  if (step > TutorialStep::CrateBought) return TimerGate::RunForGood;
  return step < TutorialStep::SecondCrateOpened || IsInShop(step) ? TimerGate::Hold
                                                                  : TimerGate::Run;
}

bool TutorialDropRules::IsReturningPopupAllowed() const {
  return TutorialController::IsOfflinePopupAllowed();
}

void TutorialDropRules::Install() {
  static const TutorialDropRules rules;
  DropRules::Set(&rules);
}
