/*
 * Plays a rewarded video through the ad SDK in front of a real SDL window, checks a pixel of the
 * drawn card and collects the reward with mouse events. The test moves the SDK's time with Step()
 * and the engine's with Frame(), and the two don't replace each other. The SDK has to load before
 * it shows, and the video must have reached its end before the button is pressed.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenshotPixels.h"
#include "game/HouseAdLayout.h"
#include "game/HouseAdOverlay.h"
#include "game/HouseAdScreen.h"
#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIEventSystem.h"
#include "support/TestEngine.h"

namespace {

using testing_support::Near;
using testing_support::PixelOf;

// A rewarded video in front of a real window: drawn over everything, and collected with the
// mouse at its end.
class GameWindowHouseAd : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
    engine::Input::Reset();
    window = engine::SdlWindow::Open(
        engine, {.width = kWindowWidth, .height = kWindowHeight, .vsync = false});
    // Fatal, because the next line dereferences the window.
    ASSERT_NE(window, nullptr);
    renderer = std::make_unique<engine::SdlRenderer2D>(*window);
    renderer->AddOverlay(DrawHouseAdOverlay);
    engine.SetInputPhase([this] {
      window->PumpEvents();
      engine::Input::BeginFrame();
    });
    engine.CreateGameObject("EventSystem")->AddComponent<engine::UIEventSystem>();
    HouseAdScreen::Create(engine);
  }
  void TearDown() override {
    // The input phase refers to this fixture's window and must not outlive it.
    engine.SetInputPhase(nullptr);
    engine::Input::Reset();
  }

  // Takes a point in layout coordinates, with y upwards, and sends one half of a click; a whole
  // tap needs a call with true and then one with false.
  void PushButton(engine::Vec2 at, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window->window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(kWindowHeight - at.y);
    SDL_PushEvent(&e);
    Frame();
  }

  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer2D> renderer;
};

TEST_F(GameWindowHouseAd, ARewardedVideoIsShownWatchedAndCollected) {
  sdk.Configure({.loadLatencySeconds = 0, .rewardedSeconds = 3}, 1);
  bool rewarded = false;
  // The listener writes to rewarded by reference. The handle is declared after the flag and so is
  // destroyed before it.
  auto reward =
      sdk.OnRewardedReceivedReward.Listen([&](std::string, std::string, int) { rewarded = true; });
  sdk.LoadRewardedAd("r");
  // With no load latency a step of zero seconds is enough to finish the load, which ShowRewardedAd
  // needs.
  sdk.Step(0);
  sdk.ShowRewardedAd("r", "shop");
  // Exactly the configured 3 seconds: the video is at its end, so the button collects. Any sooner
  // and it would close the ad without a reward.
  sdk.Step(3);
  Frame();
  ASSERT_EQ(engine::Input::screenWidth(), kWindowWidth);
  renderer->DrawFrame();
  auto dir = std::filesystem::path(std::getenv("MERGE_IDLE_BINARY")).parent_path() /
             "test-artifacts" / "window";
  std::filesystem::create_directories(dir);
  const std::string shot = (dir / "house-ad-rewarded.png").string();
  ASSERT_TRUE(engine::SaveScreenshot(*renderer, shot));

  const HouseAdLayout layout = LayoutHouseAd(kWindowWidth, kWindowHeight);
  engine::Vec2 cardBody{layout.card.x + layout.card.width * 0.05f,
                        layout.card.y + layout.card.height * 0.4f};
  EXPECT_TRUE(Near(PixelOf(shot, cardBody), 51, 89, 191)) << "the card";

  PushButton(layout.button.center(), true);
  PushButton(layout.button.center(), false);
  // Gives the SDK a step after the tap, with no time passing, before the outcome is checked.
  sdk.Step(0);
  EXPECT_EQ(sdk.AdInFront(), nullptr);
  EXPECT_TRUE(rewarded);
}

}  // namespace
