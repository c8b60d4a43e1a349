/*
 * Builds the interface shared by the worlds: event system, column of world buttons and coming-soon
 * curtain, tied together by one UIMainController. The caller's button entries travel through the
 * build: BuildWorldButtons writes each new object into its entry, and the finished list then moves
 * into the controller.
 */
#include "ui/MainUiBuilder.h"

#include <utility>

#include "core/InputController.h"
#include "features/worlds/ButtonWorld.h"
#include "features/worlds/ComingSoonPanel.h"
#include "features/worlds/World.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"
#include "ui/SafeZoneMover.h"
#include "ui/UIMainController.h"

using engine::SpriteShape;

UIMainController* MainUiBuilder::Build(std::vector<WorldButtonObj> buttons,
                                       const std::vector<std::string>& worldNames) {
  BuildEventSystem();
  engine::GameObject* canvas = _ui.Canvas("MainUI", _settings.sortingOrder);
  // The canvas stays inactive while it is assembled, so the controller has its buttons and its
  // panel before it is switched on.
  canvas->SetActive(false);
  auto* controller = canvas->AddComponent<UIMainController>();
  engine::GameObject* zone = _ui.Rect("SafeZone", canvas, UiFactory::Fill())->gameObject();
  zone->AddComponent<SafeZoneMover>();
  // Fills in the entries in place, so it must run before the list is moved away.
  BuildWorldButtons(zone, buttons);
  controller->_buttons = std::move(buttons);
  controller->_comingsoon = BuildComingSoon(canvas, worldNames);
  canvas->SetActive(true);
  return controller;
}

void MainUiBuilder::BuildEventSystem() {
  _engine.CreateGameObject("EventSystem")->AddComponent<engine::UIEventSystem>();
  InputController::SetRaycaster(&engine::UIEventSystem::IsPointerOverUI);
}

void MainUiBuilder::BuildWorldButtons(engine::GameObject* zone,
                                      std::vector<WorldButtonObj>& buttons) {
  // Each button counts with one gap, the last one too: three buttons at the default sizes give 3 *
  // (150 + 20) = 510.
  const float height =
      static_cast<float>(buttons.size()) * (_settings.buttonHeight + _settings.buttonGap);
  engine::GameObject* column =
      _ui.Rect("WorldButtons", zone,
               UiFactory::At({1, 0.5f}, {-15, 0}, {_settings.buttonWidth, height}))
          ->gameObject();
  for (size_t i = 0; i < buttons.size(); ++i) {
    WorldButtonObj& entry = buttons[i];
    // Offsets run down from the column's top edge: 0, -170, -340 at the default sizes.
    const float y = -static_cast<float>(i) * (_settings.buttonHeight + _settings.buttonGap);
    engine::Button* button = _ui.Button(
        "WorldButton_" + entry.worldName, column,
        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, {_settings.buttonWidth, _settings.buttonHeight}},
        UiFactory::Shape(SpriteShape::RoundedRect, _settings.worldButton), entry.worldName, 40);
    engine::GameObject* object = button->gameObject();
    object->AddComponent<engine::Animator>();
    object->AddComponent<ButtonWorld>()->_world = World::GetInstance(entry.worldName);
    object->SetActive(false);
    entry._button = object;
  }
}

ComingSoonPanel* MainUiBuilder::BuildComingSoon(engine::GameObject* canvas,
                                                const std::vector<std::string>& worldNames) {
  // The parent is the canvas and not the safe zone, so the curtain covers the whole screen.
  engine::Image* curtain = _ui.Image("ComingSoon", canvas, UiFactory::Fill(),
                                     UiFactory::Shape(SpriteShape::Rect, _settings.curtain));
  engine::GameObject* object = curtain->gameObject();
  object->SetActive(false);
  object->AddComponent<engine::CanvasGroup>();
  auto* panel = object->AddComponent<ComingSoonPanel>();
  for (const std::string& name : worldNames) {
    engine::Text* label =
        _ui.Label("ComingSoon_" + name, object, UiFactory::Fill(), name + "\ncoming soon", 80);
    // The labels all fill the same area, so each starts hidden and is stored with its world's name
    // to be shown singly.
    label->gameObject()->SetActive(false);
    panel->_panel.push_back({name, label->gameObject()});
  }
  return panel;
}
