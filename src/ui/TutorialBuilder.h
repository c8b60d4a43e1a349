#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "ui/TutorialTip.h"
#include "ui/UiFactory.h"
#include "ui/UiPalette.h"

namespace engine {
class GameObject;
}

class TutorialController;

// The look of the tutorial's tips: the canvas's sorting order (above the HUD, below the popups),
// the colours of the dimmed screen and of a tip's panel, and a pointing tip's text size, height and
// padding (canvas units); such a tip is as wide as its text, and at least minWidth.
struct TutorialTipsSettings {
  int sortingOrder = 50;
  engine::Color dim{0, 0, 0, 0.5f};
  engine::Color panel{0.1f, 0.13f, 0.22f, 0.92f};
  float fontSize = 44;
  float tipHeight = 110;
  float padding = 70;
  float minWidth = 420;
};

// Builds the tutorial in code: a canvas above the HUD and below the popups holding the
// TutorialController and one hidden tip per step that has one. A tip is a short text on a
// panel, optionally placed by a scene object, with a hand showing the gesture; the tip with a
// button dims the screen and moves the tutorial on when the button is pressed.
class TutorialBuilder {
 public:
  static constexpr const char* kNextButtonName = "TutorialNext";

  explicit TutorialBuilder(engine::Engine& engine, TutorialTipsSettings settings = {},
                           UiPalette palette = {})
      : _ui(engine), _settings(settings), _palette(palette) {}

  TutorialController* Build(const std::vector<TutorialTip>& tips);

 private:
  engine::GameObject* ModalTip(engine::GameObject* canvas, const TutorialTip& tip,
                               TutorialController& tutorial);
  engine::GameObject* PointingTip(engine::GameObject* canvas, const TutorialTip& tip);
  void BuildHand(engine::GameObject* tip, const TutorialTip::Hand& hand);

  UiFactory _ui;
  TutorialTipsSettings _settings;
  UiPalette _palette;
};
