#pragma once

#include "features/boosters/BoosterPopupBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The coins booster's popup: a rewarded video activates (or extends) the booster, and while it is
// active a countdown shows the time left ("01:02:03") and the share left on the slider.
class BoosterPopup : public BoosterPopupBase {
 public:
  engine::Ref<engine::Slider> _boosterTimerSlider;
  engine::Ref<engine::Text> _boosterTimerText;
  engine::Ref<engine::Button> _boosterButton;
  engine::Ref<engine::Button> _closeButton;

  PopupKind kind() const override { return PopupKind::Booster; }
  void ClosePopup();
  // Asks for a rewarded video, unless the booster can take no activation now.
  void OnBoosterClick();
  // A video that earned its reward activates the booster; any other grants nothing.
  void OnRewarded(bool isRewarded);

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void StartCountdown();
  engine::Routine Countdown();
  // Shows the booster's state once; false when it is not active (the countdown ends).
  bool ShowTimeLeft();

  engine::Routine _countdown;
};
