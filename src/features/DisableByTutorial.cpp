/*
 * Switches its object off when the timer has passed kFirstLook and the tutorial step has reached
 * stepRequired.
 */
#include "features/DisableByTutorial.h"

#include "core/TutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void DisableByTutorial::Update() {
  timer += engine::Time::deltaTime();
  if (timer > kFirstLook && TutorialController::Step() >= stepRequired)
    gameObject()->SetActive(false);
}
