#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

struct ButtonSoundSettings {
  engine::AudioClip _clip{"button_click", 0.06f};
};

// Plays its clip whenever the button on its object is clicked.
class ButtonSound : public engine::Component, public ButtonSoundSettings {
 public:
  void Awake() override;
  void OnClick() const;

 private:
  engine::Subscription _clicked;
};
