/*
 * Runs one fade per enabling. OnEnable restores the opacity and blocking that the previous fade
 * removed, then starts the coroutine that waits, fades and finally stops blocking taps.
 */
#include "ui/TransitionBackgroundFader.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void TransitionBackgroundFader::Awake() {
  _rc = GetComponent<engine::GraphicRaycaster>();
  _cg = GetComponent<engine::CanvasGroup>();
}

void TransitionBackgroundFader::OnEnable() {
  if (_cg) _cg->alpha = 1;
  if (_rc) _rc->SetEnabled(true);
  ActivatePanel();
  StartCoroutine(Fade());
}

engine::Routine TransitionBackgroundFader::Fade() {
  co_yield engine::WaitForSeconds{_timeShow};
  float elapsed = 0;
  // A fade time of 0 skips the loop, so the division below never sees it.
  while (gameObject()->activeInHierarchy() && elapsed < _timeFade) {
    elapsed += engine::Time::deltaTime();
    if (_cg) _cg->alpha = 1 - elapsed / _timeFade;
    co_yield engine::NextFrame{};
  }
  // The last step can overshoot, for example 1.02 of 1 second gives -0.02, so the end value is set
  // exactly.
  if (_cg) _cg->alpha = 0;
  if (_rc) _rc->SetEnabled(false);
  ActivatePanel();
}

void TransitionBackgroundFader::ActivatePanel() {
  if (engine::GameObject* panel = _panel.get()) panel->SetActive(true);
}
