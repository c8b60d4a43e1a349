#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "ui/TransitionBackgroundFader.h"
#include "ui/UiFactory.h"

namespace engine {
class GameObject;
}

// The look of the start-up transition: its canvas's sorting order (over the HUD, the popups and
// the ad screens, under the VPN layer and the dialogs), its colour and its timing.
struct TransitionSettings {
  int sortingOrder = 31000;
  engine::Color color{0, 0, 0, 1};
  TransitionBackgroundFaderSettings fader;
};

// Builds the layer the game starts behind: a full-screen colour that hides the first frames
// being laid out and then fades away (TransitionBackgroundFader), taking taps until it has.
class TransitionBuilder {
 public:
  static constexpr const char* kName = "TransitionBackground";

  TransitionBuilder(engine::Engine& engine, const TransitionSettings& settings)
      : _engine(engine), _ui(engine), _settings(settings) {}

  // The layer's root object, shown and fading from now.
  engine::GameObject* Build();

 private:
  engine::Engine& _engine;
  UiFactory _ui;
  TransitionSettings _settings;
};
