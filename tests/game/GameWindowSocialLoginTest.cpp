#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "ScreenshotPixels.h"
#include "game/SocialLoginOverlay.h"
#include "game/SocialLoginScreen.h"
#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/sdk/social/SocialLoginSdk.h"
#include "platform/ui/UIEventSystem.h"
#include "support/TestEngine.h"

namespace {

using social::SocialLoginSdk;

// The social network's sign-in dialog in a real window, answered with the mouse.
class GameWindowSocialLogin : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
    engine::Input::Reset();
    SocialLoginSdk::Instance().Reset();
    window = engine::SdlWindow::Open(
        engine, {.width = kWindowWidth, .height = kWindowHeight, .vsync = false});
    ASSERT_NE(window, nullptr);
    renderer = std::make_unique<engine::SdlRenderer2D>(*window);
    renderer->AddOverlay(DrawSocialLoginOverlay);
    engine.SetInputPhase([this] {
      window->PumpEvents();
      engine::Input::BeginFrame();
    });
    engine.CreateGameObject("EventSystem")->AddComponent<engine::UIEventSystem>();
    SocialLoginScreen::Create(engine);
    Frame();
  }
  void TearDown() override {
    engine.SetInputPhase(nullptr);
    engine::Input::Reset();
    SocialLoginSdk::Instance().Reset();
  }

  void OpenDialog() {
    SocialLoginSdk::Instance().LogInWithReadPermissions({}, [this](const social::LoginResult& r) {
      answered = true;
      hadToken = r.accessToken.has_value();
    });
    Frame();
  }
  bool CardShown(const char* shotName) {
    renderer->DrawFrame();
    const std::string shot = (ArtifactsDir() / shotName).string();
    EXPECT_TRUE(engine::SaveScreenshot(*renderer, shot));
    return testing_support::Near(testing_support::PixelOf(shot, cardBody), 245, 247, 255);
  }
  void Click(engine::Rect target) {
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(window->window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(target.center().x);
      e.button.y = static_cast<Sint32>(kWindowHeight - target.center().y);
      SDL_PushEvent(&e);
      Frame();
    }
  }

  const SocialLoginLayout layout = LayoutSocialLogin(kWindowWidth, kWindowHeight);
  const engine::Vec2 cardBody{layout.card.x + layout.card.width * 0.05f,
                              layout.card.y + layout.card.height * 0.6f};
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer2D> renderer;
  bool answered = false;
  bool hadToken = false;
};

TEST_F(GameWindowSocialLogin, TheDialogShowsWhileOpenAndItsButtonsAnswer) {
  EXPECT_FALSE(CardShown("social-login-closed.png"));
  OpenDialog();
  EXPECT_TRUE(CardShown("social-login-open.png"));
  Click({layout.card.x + 2, layout.card.y + 2, 4, 4});
  EXPECT_FALSE(answered) << "a tap beside the buttons answers nothing";

  Click(layout.cancel);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(hadToken);
  EXPECT_FALSE(SocialLoginSdk::Instance().IsDialogOpen());
  EXPECT_FALSE(CardShown("social-login-cancelled.png"));

  answered = false;
  OpenDialog();
  Click(layout.accept);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(hadToken);
}

}  // namespace
