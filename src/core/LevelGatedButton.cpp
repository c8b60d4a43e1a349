/*
 * Compares a world's current level with the gate's threshold and shows or hides the button to
 * match.
 */
#include "core/LevelGatedButton.h"

#include "core/GameplayController.h"

bool LevelGate::IsReached() const {
  const GameplayController* gameplay = GameplayController::GetInstance(dependentWorld);
  return gameplay && gameplay->levelCurrent() >= availableFromLevel;
}

void LevelGatedButton::Sync() const {
  if (_button) _button->SetActive(IsReached());
}
