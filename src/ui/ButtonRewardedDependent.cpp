/*
 * Polls for a loaded video instead of listening for a change, so the button may lag behind by
 * about _timeCheck seconds, 0.33 by default.
 */
#include "ui/ButtonRewardedDependent.h"

#include "core/AdsShow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void ButtonRewardedDependent::Awake() {
  _bt = GetComponent<engine::Button>();
}

void ButtonRewardedDependent::OnEnable() {
  Check();
}

void ButtonRewardedDependent::Update() {
  _timer += engine::Time::unscaledDeltaTime();
  if (_timer < _timeCheck) return;
  _timer = 0;
  Check();
}

void ButtonRewardedDependent::Check() {
  if (_bt) _bt->interactable = AdsShow::Current().RewardedVideoLoaded();
}
