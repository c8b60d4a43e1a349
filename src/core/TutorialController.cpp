#include "core/TutorialController.h"

#include "persistence/PlayerPrefsManagerCached.h"

int TutorialController::Step() {
  return PlayerPrefsManagerCached::GetInt(kStepKey, 0);
}

void TutorialController::SetStep(int step) {
  PlayerPrefsManagerCached::SetInt(kStepKey, step);
}
