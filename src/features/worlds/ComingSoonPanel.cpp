/*
 * Each enabling starts the show from the beginning: full opacity, pointer blocked, a wait, a fade.
 * The object then deactivates itself, so that the next activation runs OnEnable again.
 */
#include "features/worlds/ComingSoonPanel.h"

#include "features/worlds/World.h"
#include "platform/engine/Time.h"

void ComingSoonPanel::SetPanel(const World* w) {
  const std::string name = w ? w->gameObject()->name : std::string();
  for (const ComingSoonWorldPanels& entry : _panel)
    if (!entry.w.empty() && entry.panel) entry.panel->SetActive(entry.w == name);
}

void ComingSoonPanel::OnEnable() {
  FindParts();
  SetOpacity(1);
  SetBlocking(true);
  StartCoroutine(Fade());
}

void ComingSoonPanel::FindParts() {
  if (!_rc) _rc = GetComponent<engine::Graphic>();
  if (!_cg) _cg = GetComponent<engine::CanvasGroup>();
}

void ComingSoonPanel::SetOpacity(float alpha) {
  if (_cg) _cg->alpha = alpha;
}

void ComingSoonPanel::SetBlocking(bool isBlocking) {
  if (_rc) _rc->raycastTarget = isBlocking;
}

engine::Routine ComingSoonPanel::Fade() {
  co_yield engine::WaitForSeconds{_timeShow};
  float fadeTime = 0;
  // A fade time of 0 skips the loop and with it the division. With a fade time of 1, alpha is 0.75
  // after 0.25 seconds; the last frame may overshoot below 0, which the final SetOpacity settles.
  while (gameObject()->activeSelf() && fadeTime < _timeFade) {
    fadeTime += engine::Time::deltaTime();
    SetOpacity(1 - fadeTime / _timeFade);
    co_yield engine::NextFrame{};
  }
  SetOpacity(0);
  SetBlocking(false);
  gameObject()->SetActive(false);
}
