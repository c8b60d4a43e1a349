#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/WindowArtifacts.h"
#include "game/WindowClick.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIEventSystem.h"
#include "support/TestEngine.h"

// One dialog of the window over a bare engine in a real window: the dialog's overlay drawn, the
// window's events fed to the input each frame, a UI event system, clicks through the window's own
// event queue and screenshots kept among the window tests' artifacts.
class DialogWindowTest : public testing_support::EngineTest {
 protected:
  // False, with the test skipped (no display) or failed, when there is no window.
  bool OpenWindow(const engine::SdlRenderer2D::Overlay& overlay) {
    if (!std::getenv("DISPLAY")) {
      [] { GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)"; }();
      return false;
    }
    engine::Input::Reset();
    window = engine::SdlWindow::Open(
        engine, {.width = kWindowWidth, .height = kWindowHeight, .vsync = false});
    if (!window) {
      ADD_FAILURE() << "cannot open the window";
      return false;
    }
    renderer = std::make_unique<engine::SdlRenderer2D>(*window);
    renderer->AddOverlay(overlay);
    engine.SetInputPhase([this] {
      window->PumpEvents();
      engine::Input::BeginFrame();
    });
    engine.CreateGameObject("EventSystem")->AddComponent<engine::UIEventSystem>();
    return true;
  }
  void TearDown() override {
    engine.SetInputPhase(nullptr);
    engine::Input::Reset();
  }

  void Click(engine::Rect target) {
    ClickInWindow(*window, target, [this] { Frame(); });
  }
  // Draws a frame and keeps it as `name`; returns the file's path.
  std::string Shot(const char* name) {
    renderer->DrawFrame();
    const std::string shot = (ArtifactsDir() / name).string();
    EXPECT_TRUE(engine::SaveScreenshot(*renderer, shot));
    return shot;
  }

  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer2D> renderer;
};
