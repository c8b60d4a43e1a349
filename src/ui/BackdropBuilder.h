#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "ui/UiFactory.h"

namespace engine {
class GameObject;
}

// A world's backdrop: the gradient's colours at the top and the bottom, the picture's width over
// its height, and its canvas's order among the canvases drawn behind the world.
struct BackdropSettings {
  engine::Color top{0.16f, 0.2f, 0.32f, 1};
  engine::Color bottom{0.07f, 0.08f, 0.14f, 1};
  float aspect = 9.f / 16.f;
  int sortingOrder = 0;
};

// Builds a world's backdrop: a canvas drawn in the main camera's view behind the field
// (CanvasCameraSet) with one picture that covers the screen (BackgroundScaler) and lets every tap
// through to the field.
class BackdropBuilder {
 public:
  static constexpr const char* kName = "Backdrop";

  BackdropBuilder(engine::Engine& engine, const BackdropSettings& settings)
      : _ui(engine), _settings(settings) {}

  // The backdrop's canvas, under the world's root; build it once the main camera is there.
  engine::GameObject* Build(engine::GameObject& worldRoot);

 private:
  UiFactory _ui;
  BackdropSettings _settings;
};
