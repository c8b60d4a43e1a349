#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "ui/TutorialTip.h"
#include "ui/UiFactory.h"

namespace engine {
class GameObject;
}

class TutorialController;

// Builds the tutorial in code: a canvas above the HUD and below the popups holding the
// TutorialController and one hidden tip per step that has one. A tip is a short text on a
// panel, optionally placed by a scene object, with a hand showing the gesture; the tip with a
// button dims the screen and moves the tutorial on when the button is pressed.
class TutorialBuilder {
 public:
  static constexpr int kSortingOrder = 50;
  static constexpr const char* kNextButtonName = "TutorialNext";

  explicit TutorialBuilder(engine::Engine& engine) : _ui(engine) {}

  TutorialController* Build(const std::vector<TutorialTip>& tips);

 private:
  engine::GameObject* ModalTip(engine::GameObject* canvas, const TutorialTip& tip,
                               TutorialController& tutorial);
  engine::GameObject* PointingTip(engine::GameObject* canvas, const TutorialTip& tip);
  void BuildHand(engine::GameObject* tip, const TutorialTip::Hand& hand);

  UiFactory _ui;
};
