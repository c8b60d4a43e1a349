/*
 * Turns the button names of the automation into buttons of the live scene and taps them through
 * the pointer. Press asks Find for the button, checks that it could take a tap where it stands,
 * and only then taps the centre of its screen rectangle. Find routes a name by its prefix or exact
 * text to the world, tutorial, popup, shop, achievement or settings lookups, and what is left goes
 * to the HUD. Lookups explain a miss through the shared error string, which Press hands back as
 * its answer.
 */
#include "game/AutomationButtons.h"

#include <vector>

#include "core/PopupController.h"
#include "features/tutorial/TutorialController.h"
#include "game/AchievementButtons.h"
#include "game/AutomationPointer.h"
#include "game/ShopButtons.h"
#include "game/SocialLoginBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"
#include "ui/AutoplayButtonPanel.h"
#include "ui/ClickBoxPanel.h"
#include "ui/FreeGiftButton.h"
#include "ui/PopupsBuilder.h"
#include "ui/SettingsPopup.h"
#include "ui/TutorialBuilder.h"
#include "ui/UIController.h"
#include "ui/UIMainController.h"
#include "ui/UiButton.h"

namespace {

constexpr const char* kWorldPrefix = "world:";
constexpr const char* kPopupPrefix = "popup:";
constexpr const char* kSettingsPrefix = "settings:";
constexpr const char* kShopPrefix = "shop:";
constexpr const char* kAchievementPrefix = "achievement:";

bool StartsWith(const std::string& text, const std::string& prefix) {
  // Looks at position 0 only. "shop:buy:3" starts with "shop:", but plain "shop" does not and so
  // reaches the HUD lookup.
  return text.rfind(prefix, 0) == 0;
}

engine::Button* ButtonOf(engine::Component* component) {
  // Passes null through, so a component missing from the HUD ends up in FindOnHud's "has no
  // button" message instead of being dereferenced.
  return component ? component->GetComponent<engine::Button>() : nullptr;
}

engine::Button* MenuButton(const UIController& hud, ButtonType type) {
  // Inactive buttons are included, so that a hidden one is found here and Press can say it is not
  // shown. The first button of the type decides the answer.
  for (UiButton* button : hud.gameObject()->GetComponentsInChildren<UiButton>(true))
    if (button->_bType == type) return ButtonOf(button);
  return nullptr;
}

engine::Button* AutoplayButton(const UIController& hud) {
  const auto* panel = hud.gameObject()->GetComponentInChildren<AutoplayButtonPanel>(true);
  return panel ? panel->gameObject()->GetComponentInChildren<engine::Button>(true) : nullptr;
}

// The button of the tutorial tip shown now.
engine::Button* TutorialNextButton(std::string* error) {
  // Only a tip that is active in the hierarchy counts, and empty slots in the list are skipped.
  // Within the tip the button is recognised by its object name, so the name must stay the one
  // TutorialBuilder defines.
  if (const TutorialController* tutorial = TutorialController::TryInstance())
    for (const auto& tip : tutorial->_steps)
      if (tip && tip->activeInHierarchy())
        for (engine::Button* button : tip->GetComponentsInChildren<engine::Button>())
          if (button->gameObject()->name == TutorialBuilder::kNextButtonName) return button;
  *error = "no tutorial tip with a button is shown";
  return nullptr;
}

// A button of the settings popup: "sound", "music" or "privacy".
engine::Button* SettingsSwitch(const std::string& which, std::string* error) {
  const PopupController* popups = PopupController::TryInstance();
  const auto* popup =
      popups ? dynamic_cast<const SettingsPopup*>(popups->Find(PopupKind::Settings)) : nullptr;
  // The cast gives null as well when the popup found is of another type, so that case is reported
  // like a missing popup.
  if (!popup) {
    *error = "the scene has no settings popup";
    return nullptr;
  }
  if (which == "sound") return popup->_soundButton.get();
  if (which == "music") return popup->_musicButton.get();
  if (which == "privacy") return popup->_privacyButton.get();
  *error = "unknown settings button 'settings:" + which +
           "' (settings:sound, settings:music, settings:privacy)";
  return nullptr;
}

// Whether `object` is `ancestor` or lies below it.
bool IsWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
  // The climb starts at the object itself, so a button counts as within itself, and so does a
  // label nested at any depth below it. Running past the root gives false.
  for (; object; object = object->parent())
    if (object == ancestor) return true;
  return false;
}

// The social-login button, shown or not.
engine::Button* SocialLoginButtonOf(std::string* error) {
  ZuFacebookLoginButton* login = SocialLoginButton();
  engine::Button* button = login ? login->button() : nullptr;
  if (!button) *error = "the scene has no social-login button";
  return button;
}

}  // namespace

std::string AutomationButtons::Press(const std::string& name) {
  std::string error;
  engine::Button* button = Find(name, &error);
  if (!button) return error;
  // Checked here because the lookups may return inactive buttons.
  if (!button->isActiveAndEnabled() || !button->IsInteractable())
    return "button '" + name + "' is not shown";
  const auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return "button '" + name + "' has no place on the screen";
  // Obstacle reads the rectangle without a null check, so the test for `rect` has to come first.
  // It probes the same centre point that is tapped below.
  if (std::string obstacle = Obstacle(*button); !obstacle.empty())
    return "button '" + name + "' is covered by " + obstacle;
  _pointer.TapScreen(rect->screenRect().center());
  return {};
}

engine::Button* AutomationButtons::Find(const std::string& name, std::string* error) {
  if (StartsWith(name, kWorldPrefix))
    return FindWorldButton(name.substr(std::string(kWorldPrefix).size()), error);
  if (name == "tutorial:next") return TutorialNextButton(error);
  if (name == "social:login") return SocialLoginButtonOf(error);
  if (name == "popup:close") return FindOnTopPopup(PopupsBuilder::kCloseName, error);
  if (name == "popup:ok") return FindOnTopPopup(PopupsBuilder::kOkName, error);
  if (name == "popup:claim") return FindOnTopPopup(PopupsBuilder::kClaimName, error);
  if (name == "popup:video") return FindOnTopPopup(PopupsBuilder::kVideoName, error);
  // Must follow the four exact popup names. It catches the remaining "popup:" names, so a mistyped
  // one gets the list of popup buttons rather than the HUD's.
  if (StartsWith(name, kPopupPrefix)) {
    *error =
        "unknown popup button '" + name + "' (popup:close, popup:ok, popup:claim, popup:video)";
    return nullptr;
  }
  if (StartsWith(name, kShopPrefix))
    return ShopButtons::Find(name.substr(std::string(kShopPrefix).size()), error);
  // The prefix is cut off before the lookup: "achievement:claim:merge_times" is passed on as
  // "claim:merge_times". The HUD's "achievements" has an "s" where the prefix has its colon, so it
  // does not match.
  if (StartsWith(name, kAchievementPrefix))
    return AchievementButtons::Find(name.substr(std::string(kAchievementPrefix).size()), error);
  if (StartsWith(name, kSettingsPrefix))
    return SettingsSwitch(name.substr(std::string(kSettingsPrefix).size()), error);
  return FindOnHud(name, error);
}

engine::Button* AutomationButtons::FindOnHud(const std::string& name, std::string* error) {
  const UIController* hud = UIController::instance();
  if (!hud) {
    *error = "no world is shown";
    return nullptr;
  }
  engine::Button* button = nullptr;
  if (name == "crate")
    button = ButtonOf(hud->gameObject()->GetComponentInChildren<ClickBoxPanel>(true));
  else if (name == "shop")
    button = MenuButton(*hud, ButtonType::Shop);
  else if (name == "settings")
    button = MenuButton(*hud, ButtonType::Settings);
  else if (name == "achievements")
    button = MenuButton(*hud, ButtonType::Achievements);
  else if (name == "booster")
    button = hud->_boosterButton.get();
  else if (name == "autoplay")
    button = AutoplayButton(*hud);
  else if (name == "gift")
    button = ButtonOf(hud->gameObject()->GetComponentInChildren<FreeGiftButton>(true));
  else
    *error = "unknown button '" + name +
             "' (crate, shop, settings, achievements, booster, gift, autoplay, world:NAME, "
             "popup:close, popup:ok, popup:claim, popup:video, shop:buy:GRADE, shop:video:GRADE, "
             "achievement:claim:TYPE, "
             "tutorial:next)";
  // An unknown name has already set its own message, which the test for an empty error keeps. This
  // relies on the caller passing in an empty string, as Press does.
  if (!button && error->empty()) *error = "the HUD has no button '" + name + "'";
  return button;
}

engine::Button* AutomationButtons::FindWorldButton(const std::string& world, std::string* error) {
  // An entry whose button reference is empty is passed over and the search goes on.
  if (const UIMainController* main = UIMainController::TryInstance())
    for (const WorldButtonObj& entry : main->_buttons)
      if (entry.worldName == world && entry._button)
        return entry._button->GetComponent<engine::Button>();
  *error = "no world button for '" + world + "'";
  return nullptr;
}

engine::Button* AutomationButtons::FindOnTopPopup(const std::string& buttonName,
                                                  std::string* error) {
  const PopupController* popups = PopupController::TryInstance();
  const std::vector<UIPopup*> open = popups ? popups->OpenPopups() : std::vector<UIPopup*>{};
  if (open.empty()) {
    *error = "no popup is open";
    return nullptr;
  }
  // Only the last popup in the open list is searched, so a button of a popup beneath it is not
  // found. Inactive buttons are left out, unlike on the HUD: a hidden claim button is reported as
  // one the popup does not have.
  for (engine::Button* button :
       open.back()->gameObject()->GetComponentsInChildren<engine::Button>())
    if (button->gameObject()->name == buttonName) return button;
  *error = "the popup " + open.back()->gameObject()->name + " has no " + buttonName + " button";
  return nullptr;
}

std::string AutomationButtons::Obstacle(const engine::Button& button) {
  const auto* rect = button.gameObject()->GetComponent<engine::RectTransform>();
  const std::vector<engine::Graphic*> hits =
      engine::UIEventSystem::Raycast(rect->screenRect().center());
  // No hit means that not even the button's own graphic takes the pointer, so a tap there would
  // reach nothing. The text is worded to complete Press's "is covered by".
  if (hits.empty()) return "nothing (it takes no pointer)";
  const engine::GameObject* top = hits.front()->gameObject();
  // The front hit is often a child of the button, such as its label, and that counts as the button
  // being free. For any other object its quoted name is returned, and Press refuses the tap.
  return IsWithin(top, button.gameObject()) ? std::string() : "'" + top->name + "'";
}
