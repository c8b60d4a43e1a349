#pragma once

#include "core/UIPopup.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The player's sound and music switches. Each button shows its setting in its label ("SOUND ON",
// "MUSIC OFF") and in its picture (_onSprite or _offSprite); pressing it inverts the stored
// setting. Turning music off stops it, turning it on starts the controller's track again; turning
// sound off leaves the effects already playing.
class SettingsPopup : public UIPopup {
 public:
  // The names of the two buttons (automation presses them by name).
  static constexpr const char* kSoundName = "Sound";
  static constexpr const char* kMusicName = "Music";
  // Asks the player's privacy choice again.
  static constexpr const char* kPrivacyName = "Privacy";

  engine::Ref<engine::Button> _soundButton;
  engine::Ref<engine::Button> _musicButton;
  engine::Ref<engine::Button> _privacyButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Sprite _offSprite;
  engine::Sprite _onSprite;
  // The first labels under the two buttons, found when the popup is created.
  engine::Ref<engine::Text> soundText;
  engine::Ref<engine::Text> musicText;

  PopupKind kind() const override { return PopupKind::Settings; }
  void ToogleSounds();
  void ToogleMusic();
  // Shows both settings as they are stored.
  void SetSettingsUI();

  static bool _isSoundOn();
  static void _isSoundOn(bool on);
  static bool _isMusicOn();
  static void _isMusicOn(bool on);

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Show(engine::Button* button, engine::Text* label, const char* what, bool on) const;

  engine::Subscription _soundPressed;
  engine::Subscription _musicPressed;
  engine::Subscription _privacyPressed;
};
