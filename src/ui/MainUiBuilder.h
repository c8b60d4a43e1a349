#pragma once

#include <string>
#include <vector>

#include "core/WorldButtonObj.h"
#include "platform/engine/Engine.h"
#include "ui/UiFactory.h"

namespace engine {
class GameObject;
}

class ComingSoonPanel;
class UIMainController;

// Builds the interface around the worlds: the UI event system (and the hook that keeps a tap on
// the interface from reaching the field), the world buttons in a column at the right edge of
// the screen, and the coming-soon panel of locked worlds.
class MainUiBuilder {
 public:
  static constexpr int kSortingOrder = 10;
  // Canvas units of a world button.
  static constexpr float kButtonWidth = 200;
  static constexpr float kButtonHeight = 150;

  explicit MainUiBuilder(engine::Engine& engine) : _engine(engine), _ui(engine) {}

  // `buttons` name each button's world and the level that shows it; their objects are made here.
  UIMainController* Build(std::vector<WorldButtonObj> buttons,
                          const std::vector<std::string>& worldNames);

 private:
  void BuildEventSystem();
  void BuildWorldButtons(engine::GameObject* canvas, std::vector<WorldButtonObj>& buttons);
  ComingSoonPanel* BuildComingSoon(engine::GameObject* canvas,
                                   const std::vector<std::string>& worldNames);

  engine::Engine& _engine;
  UiFactory _ui;
};
