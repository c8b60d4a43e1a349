#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

// Keeps the button on its object pressable exactly while a rewarded video is ready: it asks when
// enabled and then every _timeCheck seconds of real time (so also while the game is paused).
class ButtonRewardedDependent : public engine::Component {
 public:
  engine::Ref<engine::Button> _bt;
  float _timer = 0;
  float _timeCheck = 0.33f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Check();
};
