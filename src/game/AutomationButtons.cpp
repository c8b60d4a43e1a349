#include "game/AutomationButtons.h"

#include <vector>

#include "core/PopupController.h"
#include "features/tutorial/TutorialController.h"
#include "game/AutomationPointer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"
#include "ui/ClickBoxPanel.h"
#include "ui/PopupsBuilder.h"
#include "ui/TutorialBuilder.h"
#include "ui/UIController.h"
#include "ui/UIMainController.h"
#include "ui/UiButton.h"

namespace {

constexpr const char* kWorldPrefix = "world:";
constexpr const char* kPopupPrefix = "popup:";

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

engine::Button* ButtonOf(engine::Component* component) {
  return component ? component->GetComponent<engine::Button>() : nullptr;
}

engine::Button* MenuButton(const UIController& hud, ButtonType type) {
  for (UiButton* button : hud.gameObject()->GetComponentsInChildren<UiButton>(true))
    if (button->_bType == type) return ButtonOf(button);
  return nullptr;
}

// The button of the tutorial tip shown now.
engine::Button* TutorialNextButton(std::string* error) {
  if (const TutorialController* tutorial = TutorialController::TryInstance())
    for (const auto& tip : tutorial->_steps)
      if (tip && tip->activeInHierarchy())
        for (engine::Button* button : tip->GetComponentsInChildren<engine::Button>())
          if (button->gameObject()->name == TutorialBuilder::kNextButtonName) return button;
  *error = "no tutorial tip with a button is shown";
  return nullptr;
}

// Whether `object` is `ancestor` or lies below it.
bool IsWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (; object; object = object->parent())
    if (object == ancestor) return true;
  return false;
}

}  // namespace

std::string AutomationButtons::Press(const std::string& name) {
  std::string error;
  engine::Button* button = Find(name, &error);
  if (!button) return error;
  if (!button->isActiveAndEnabled() || !button->IsInteractable())
    return "button '" + name + "' is not shown";
  const auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return "button '" + name + "' has no place on the screen";
  if (std::string obstacle = Obstacle(*button); !obstacle.empty())
    return "button '" + name + "' is covered by " + obstacle;
  _pointer.TapScreen(rect->screenRect().center());
  return {};
}

engine::Button* AutomationButtons::Find(const std::string& name, std::string* error) {
  if (StartsWith(name, kWorldPrefix))
    return FindWorldButton(name.substr(std::string(kWorldPrefix).size()), error);
  if (name == "tutorial:next") return TutorialNextButton(error);
  if (name == "popup:close") return FindOnTopPopup(PopupsBuilder::kCloseName, error);
  if (name == "popup:ok") return FindOnTopPopup(PopupsBuilder::kOkName, error);
  if (StartsWith(name, kPopupPrefix)) {
    *error = "unknown popup button '" + name + "' (popup:close, popup:ok)";
    return nullptr;
  }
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
  else
    *error = "unknown button '" + name +
             "' (crate, shop, settings, achievements, booster, world:NAME, popup:close, popup:ok, "
             "tutorial:next)";
  if (!button && error->empty()) *error = "the HUD has no button '" + name + "'";
  return button;
}

engine::Button* AutomationButtons::FindWorldButton(const std::string& world, std::string* error) {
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
  if (hits.empty()) return "nothing (it takes no pointer)";
  const engine::GameObject* top = hits.front()->gameObject();
  return IsWithin(top, button.gameObject()) ? std::string() : "'" + top->name + "'";
}
