/*
 * Builds JSON snapshots of the open popups, the HUD and the native dialog from the live objects.
 * Each dump looks its source up first and gives an empty array (popups) or null (HUD and dialog)
 * when there is none, so a reader can tell a missing HUD from one with empty texts. The ordered
 * JSON type keeps the keys in the order written here.
 */
#include "game/UiStateDump.h"

#include <string>

#include "core/PopupController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "platform/sdk/NativeDialogs.h"
#include "ui/UIController.h"
#include "ui/UiButton.h"

namespace {

// A missing label and an empty one both come out as an empty string.
std::string TextOf(const engine::Ref<engine::Text>& label) {
  return label ? label->text : std::string();
}

// The parents count too: an object that is itself active but sits under an inactive one is not
// shown.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

// Whether the badge of the HUD's achievements button shows.
bool IsAchievementsBadgeShown(const UIController& hud) {
  // The first achievements button found decides; a HUD without one reports false.
  for (const UiButton* button : hud.gameObject()->GetComponentsInChildren<UiButton>(true))
    if (button->_bType == ButtonType::Achievements) return IsShown(button->_newItem);
  return false;
}

}  // namespace

nlohmann::ordered_json DumpPopups() {
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  // TryInstance keeps the dump from creating a controller merely by asking for one. The names come
  // from each popup's run-time type.
  if (const PopupController* popups = PopupController::TryInstance())
    for (const UIPopup* popup : popups->OpenPopups())
      names.push_back(engine::TypeName(typeid(*popup)));
  return names;
}

nlohmann::ordered_json DumpHud() {
  const UIController* hud = UIController::instance();
  // A null pointer converts to JSON null, not to an empty object.
  if (!hud) return nullptr;
  return nlohmann::ordered_json{{"coins", TextOf(hud->_earnedCoinsText)},
                                {"coinsPerSecond", TextOf(hud->_earnedCoinsSpeedText)},
                                {"experience", TextOf(hud->_experienceText)},
                                {"level", TextOf(hud->_levelText)},
                                {"crateCounter", TextOf(hud->_textBoxCounter)},
                                {"fullLabelShown", IsShown(hud->_objBoxFullText)},
                                {"hintHandShown", IsShown(hud->_handObj)},
                                {"achievementsBadgeShown", IsAchievementsBadgeShown(*hud)}};
}

nlohmann::ordered_json DumpDialog() {
  const engine::NativeDialog* dialog = engine::NativeDialogs::Current();
  if (!dialog) return nullptr;
  // A list made up of pairs that begin with a string becomes a JSON object. A kind other than Rate
  // is written as "alert".
  return nlohmann::ordered_json{
      {"title", dialog->title},
      {"text", dialog->message},
      {"buttons", dialog->buttons},
      {"kind", dialog->kind == engine::NativeDialog::Kind::Rate ? "rate" : "alert"}};
}
