/*
 * Keeps the tutorial step in the cached preferences, where a missing step reads as 0 and so holds
 * the offline popup back.
 */
#include "core/TutorialController.h"

#include "persistence/PlayerPrefsManagerCached.h"

int TutorialController::Step() {
  return PlayerPrefsManagerCached::GetInt(kStepKey, 0);
}

void TutorialController::SetStep(int step) {
  PlayerPrefsManagerCached::SetInt(kStepKey, step);
}

bool TutorialController::IsOfflinePopupAllowed() {
  const int step = Step();
  return step >= 10 && step != 11 && step != 12 && step != 14;
}
