/*
 * Subscribes to the click in Awake, if the object has a button, and plays the clip through
 * AudioController, or nothing when there is none.
 */
#include "ui/ButtonSound.h"

#include "core/AudioController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void ButtonSound::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  engine::Ref<ButtonSound> self(this);
  _clicked = button->onClick.Listen([self] {
    if (self) self->OnClick();
  });
}

void ButtonSound::OnClick() const {
  if (AudioController* audio = AudioController::instance()) audio->PlaySound(_clip, 1, 1);
}
