/*
 * Adds up frame time and, past the initial delay, deactivates its own object when the stored step
 * suffices.
 */
#include "features/tutorial/DisableByTutorial.h"

#include "features/tutorial/TutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void DisableByTutorial::Update() {
  timer += engine::Time::deltaTime();
  if (timer > kFirstLook && TutorialController::Step() >= stepRequired)
    gameObject()->SetActive(false);
}
