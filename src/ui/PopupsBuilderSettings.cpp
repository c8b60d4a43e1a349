#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/PopupsBuilder.h"
#include "ui/SettingsPopup.h"

namespace {

// A switch that is off is grey; one that is on has the colour of confirmation.
constexpr engine::Color kSwitchOff{0.42f, 0.42f, 0.46f, 1};

}  // namespace

// Two switches one above the other, and below them the button that asks the privacy choice again.
void PopupsBuilder::BuildSettingsPopup(engine::GameObject* canvas) {
  engine::GameObject* panel = Frame(canvas, "SettingsPopup", "Settings");
  auto* popup = panel->parent()->AddComponent<SettingsPopup>();
  popup->_onSprite = UiFactory::Shape(engine::SpriteShape::RoundedRect, _palette.confirm);
  popup->_offSprite = UiFactory::Shape(engine::SpriteShape::RoundedRect, kSwitchOff);
  popup->_soundButton = _ui.Button(SettingsPopup::kSoundName, panel,
                                   UiFactory::At({0.5f, 0.5f}, {0, 110}, {560, 110}),
                                   popup->_onSprite, "SOUND ON", 52);
  popup->_musicButton = _ui.Button(SettingsPopup::kMusicName, panel,
                                   UiFactory::At({0.5f, 0.5f}, {0, -30}, {560, 110}),
                                   popup->_onSprite, "MUSIC ON", 52);
  popup->_privacyButton = _ui.Button(SettingsPopup::kPrivacyName, panel,
                                     UiFactory::At({0.5f, 0.5f}, {0, -170}, {560, 110}),
                                     popup->_offSprite, "PRIVACY", 52);
  popup->_closeButton = CloseButton(panel);
}
