/*
 * Connects the buttons of the settings popup to the stored audio settings. Awake finds the labels
 * and listens to the buttons; a press inverts one setting and then redraws both. The popup keeps
 * no copy of a setting: SetSettingsUI reads them back from AudioController, so the buttons show
 * what was really stored.
 */
#include "ui/SettingsPopup.h"

#include <string>

#include "core/AudioController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "services/GDPRConsent.h"

namespace {

engine::Text* FirstLabel(const engine::Button* button) {
  return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

bool SettingsPopup::_isSoundOn() {
  return AudioController::isSoundAllowed();
}

void SettingsPopup::_isSoundOn(bool on) {
  AudioController::isSoundAllowed(on);
}

bool SettingsPopup::_isMusicOn() {
  return AudioController::isMusicAllowed();
}

void SettingsPopup::_isMusicOn(bool on) {
  // Unlike the sound switch, this needs a live controller; without one the setting stays as it was
  // and the redraw shows it unchanged.
  if (AudioController* audio = AudioController::instance()) audio->isMusicAllowed(on);
}

void SettingsPopup::Awake() {
  soundText = FirstLabel(_soundButton.get());
  musicText = FirstLabel(_musicButton.get());
  // The listeners hold a checked reference instead of `this`, so a press that arrives after the
  // popup is gone does nothing.
  engine::Ref<SettingsPopup> self(this);
  if (_soundButton)
    _soundPressed = _soundButton->onClick.Listen([self] {
      if (self) self->ToogleSounds();
    });
  if (_musicButton)
    _musicPressed = _musicButton->onClick.Listen([self] {
      if (self) self->ToogleMusic();
    });
  if (_privacyButton)
    _privacyPressed = _privacyButton->onClick.Listen([] {
      // The consent service is looked up at each press; when there is none, the press has no
      // effect.
      if (GDPRConsent* consent = GDPRConsent::TryInstance()) consent->AskAgain();
    });
  WireToClose(_closeButton.get());
}

void SettingsPopup::OnEnable() {
  SetSettingsUI();
}

void SettingsPopup::Start() {
  SetSettingsUI();
}

void SettingsPopup::ToogleSounds() {
  _isSoundOn(!_isSoundOn());
  SetSettingsUI();
}

void SettingsPopup::ToogleMusic() {
  _isMusicOn(!_isMusicOn());
  SetSettingsUI();
}

void SettingsPopup::SetSettingsUI() {
  Show(_soundButton.get(), soundText.get(), "SOUND", _isSoundOn());
  Show(_musicButton.get(), musicText.get(), "MUSIC", _isMusicOn());
}

void SettingsPopup::Show(engine::Button* button, engine::Text* label, const char* what,
                         bool on) const {
  // Label and picture are updated independently, so a button lacking one still shows its state
  // through the other.
  if (label) label->text = std::string(what) + (on ? " ON" : " OFF");
  if (engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr)
    image->sprite = on ? _onSprite : _offSprite;
}
