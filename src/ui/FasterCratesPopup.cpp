/*
 * Lets a press of the booster button draw at random whether the booster is activated; a lost draw
 * leaves the popup open for another press.
 */
#include "ui/FasterCratesPopup.h"

#include "features/boosters/Booster.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

void FasterCratesPopup::ClosePopup() {
  engine::Log::Info("close1");
  Close();
}

void FasterCratesPopup::OnBoosterClick() {
  // With a chance of 0.75 the threshold is 0.25, so a drawn value of 0.25 or more wins.
  OnRewarded(engine::Random::Value() >= 1 - kRewardChance);
}

void FasterCratesPopup::OnRewarded(bool isRewarded) {
  Booster* target = booster();
  // A winning draw without a booster ends here too, and the popup stays open.
  if (!isRewarded || !target) {
    engine::Log::Info("Booster not rewarded");
    return;
  }
  engine::Log::Info("Booster timeForBox = 10");
  target->Activate();
  ClosePopup();
}

void FasterCratesPopup::Awake() {
  WireToClose(_closeButton.get());
}

void FasterCratesPopup::Start() {
  if (!_boosterButton) return;
  engine::Ref<FasterCratesPopup> self(this);
  _boosterButton->onClick.Subscribe([self] {
    if (self) self->OnBoosterClick();
  });
}
