#pragma once

#include <string>
#include <vector>

#include "features/worlds/WorldButtonObj.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "ui/UiFactory.h"

namespace engine {
class GameObject;
}

class ComingSoonPanel;
class UIMainController;

// The look of the interface around the worlds: the canvas's sorting order, a world button's size
// and the gap between two (canvas units), and the colours of the buttons and of the coming-soon
// curtain.
struct MainUiSettings {
  int sortingOrder = 10;
  float buttonWidth = 200;
  float buttonHeight = 150;
  float buttonGap = 20;
  engine::Color worldButton{0.4f, 0.3f, 0.62f, 1};
  engine::Color curtain{0.05f, 0.06f, 0.1f, 0.92f};
};

// Builds the interface around the worlds: the UI event system (and the hook that keeps a tap on
// the interface from reaching the field), the world buttons in a column at the right edge of
// the screen, and the coming-soon panel of locked worlds.
class MainUiBuilder {
 public:
  explicit MainUiBuilder(engine::Engine& engine, MainUiSettings settings = {})
      : _engine(engine), _ui(engine), _settings(settings) {}

  // `buttons` name each button's world and the level that shows it; their objects are made here.
  UIMainController* Build(std::vector<WorldButtonObj> buttons,
                          const std::vector<std::string>& worldNames);

 private:
  void BuildEventSystem();
  void BuildWorldButtons(engine::GameObject* zone, std::vector<WorldButtonObj>& buttons);
  ComingSoonPanel* BuildComingSoon(engine::GameObject* canvas,
                                   const std::vector<std::string>& worldNames);

  engine::Engine& _engine;
  UiFactory _ui;
  MainUiSettings _settings;
};
