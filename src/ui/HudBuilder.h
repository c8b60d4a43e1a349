#pragma once

#include "platform/engine/Engine.h"
#include "ui/ButtonType.h"
#include "ui/UiFactory.h"

namespace engine {
class GameObject;
}

class UIController;

// Builds a world's heads-up display in code, laid out for any window from 800x600 to 1920x1080
// (the canvas is never smaller than 1920x1080 units): a top bar with coins, coins per second,
// level star, experience bar and booster button, and a bottom bar with the menu buttons, the
// crate button with its timer, the full-field label and the hint hand. The field is framed
// between the two bars.
class HudBuilder {
 public:
  // Canvas units the bars take at the top and bottom of the screen.
  static constexpr float kTopBarHeight = 150;
  static constexpr float kBottomBarHeight = 210;

  explicit HudBuilder(engine::Engine& engine) : _engine(engine), _ui(engine) {}

  // The HUD of the world whose root is `worldRoot`, as its child "HUD".
  UIController* Build(engine::GameObject& worldRoot);
  // The template of the experience trail that flies from an item to the HUD's level star.
  engine::GameObject* ExpTrailTemplate();

 private:
  void BuildTopBar(engine::GameObject* canvas, UIController& hud);
  void BuildCoins(engine::GameObject* bar, UIController& hud);
  void BuildLevel(engine::GameObject* bar, UIController& hud);
  void BuildBottomBar(engine::GameObject* canvas, UIController& hud);
  void BuildCrateButton(engine::GameObject* bar, UIController& hud);
  void BuildHand(engine::GameObject* bar, UIController& hud);
  void MenuButton(engine::GameObject* bar, ButtonType type, const UiFactory::Layout& layout,
                  const char* caption, float fontSize);

  engine::Engine& _engine;
  UiFactory _ui;
};
