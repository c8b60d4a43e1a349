/*
 * Connects the booster popup's button to a rewarded video and shows the booster's time left. A
 * click requests the video, its result comes back to OnRewarded, and a reward activates the
 * booster and restarts the countdown. The countdown also starts whenever the popup is enabled, and
 * redraws once a second until the booster is no longer active.
 */
#include "ui/BoosterPopup.h"

#include <cstdio>

#include "core/AdsShow.h"
#include "features/boosters/Booster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/BoosterTimeText.h"

namespace {

std::string MinutesText(double minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", minutes);
  return text;
}

}  // namespace

void BoosterPopup::ClosePopup() {
  Close();
}

void BoosterPopup::OnBoosterClick() {
  const Booster* target = booster();
  // An active booster is accepted as well as a ready one, so its time can be extended.
  if (!target || !(target->IsReady() || target->IsActive())) {
    engine::Log::Info("Booster not ready");
    return;
  }
  engine::Ref<BoosterPopup> self(this);
  AdsShow::Current().ShowRewardedVideo([self](bool isRewarded) {
    if (self) self->OnRewarded(isRewarded);
  });
}

void BoosterPopup::OnRewarded(bool isRewarded) {
  // The booster is looked up again, since the result arrives in a later callback and it may be
  // gone by then.
  Booster* target = booster();
  if (!isRewarded || !target) {
    engine::Log::Info("Booster not rewarded");
    return;
  }
  target->Activate();
  StartCountdown();
}

void BoosterPopup::Awake() {
  WireToClose(_closeButton.get());
}

void BoosterPopup::Start() {
  if (!_boosterButton) return;
  engine::Ref<BoosterPopup> self(this);
  _boosterButton->onClick.Subscribe([self] {
    if (self) self->OnBoosterClick();
  });
}

void BoosterPopup::OnEnable() {
  StartCountdown();
}

void BoosterPopup::StartCountdown() {
  // A hidden popup starts nothing; OnEnable does it when the popup is shown. The old countdown is
  // stopped first, so that two never run together.
  if (!gameObject()->activeInHierarchy()) return;
  if (_countdown.valid()) StopCoroutine(_countdown);
  _countdown = Countdown();
  StartCoroutine(_countdown);
}

engine::Routine BoosterPopup::Countdown() {
  while (ShowTimeLeft()) co_yield engine::WaitForSeconds{1};
}

bool BoosterPopup::ShowTimeLeft() {
  const Booster* target = booster();
  const bool isActive = target && target->IsActive();
  const engine::TimeSpan left = target ? target->TimeRemaining() : engine::TimeSpan::Zero();
  engine::Log::Info(std::string("b ") + (isActive ? "True" : "False") + "  " +
                    MinutesText(left.TotalMinutes()));
  if (_boosterTimerText) _boosterTimerText->text = isActive ? BoosterTimeText(left) : "00:00:00";
  if (_boosterTimerSlider) _boosterTimerSlider->SetValue(isActive ? target->Progress() : 0);
  return isActive;
}
