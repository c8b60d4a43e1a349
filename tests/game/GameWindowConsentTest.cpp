/*
 * Opens a real SDL window, draws the consent dialog over it and answers it with mouse events
 * pushed into SDL's queue. Frame() runs the input phase, which pumps those events into Input,
 * where the UI event system picks them up. Launch() can be called again on the same folder, so the
 * test can check that the answer saved by the first launch keeps the dialog away in the second.
 * Screenshots show whether the card is really drawn.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenshotPixels.h"
#include "game/ConsentDialog.h"
#include "game/ConsentOverlay.h"
#include "game/ConsentScreen.h"
#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/sdk/consent/ConsentPlugin.h"
#include "platform/sdk/consent/ConsentStore.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UIEventSystem.h"
#include "services/GDPRConsent.h"
#include "support/TestEngine.h"

namespace {

bool IsCard(SDL_Color c) {
  return testing_support::Near(c, 245, 245, 250);
}

// The privacy question in a real window, launched twice on one data folder.
class GameWindowConsent : public testing_support::EngineTest {
 protected:
  // TearDown runs even after a skip or a failed assertion in here, so it must not rely on window
  // or renderer being set.
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
    engine::Input::Reset();
    engine::PrefsStore::SetCurrent(store.get());
    window = engine::SdlWindow::Open(
        engine, {.width = kWindowWidth, .height = kWindowHeight, .vsync = false});
    ASSERT_NE(window, nullptr);
    renderer = std::make_unique<engine::SdlRenderer2D>(*window);
    renderer->AddOverlay(DrawConsentOverlay);
    // Events are pumped before BeginFrame, so a click pushed ahead of Frame() is handled in that
    // same frame.
    engine.SetInputPhase([this] {
      window->PumpEvents();
      engine::Input::BeginFrame();
    });
    engine.CreateGameObject("EventSystem")->AddComponent<engine::UIEventSystem>();
    ConsentScreen::Create(engine);
  }
  void TearDown() override {
    // The callback captures this fixture, so it is removed before the window it uses is destroyed.
    engine.SetInputPhase(nullptr);
    engine::Input::Reset();
    engine::PrefsStore::SetCurrent(nullptr);
  }

  // One launch: the plug-in reads the folder, the consent component asks 0.1 s after its start.
  GDPRConsent* Launch() {
    // A second launch must not leave two consent components alive; the frame after this lets the
    // old one go before the plug-in is configured again.
    for (auto* old : engine.FindObjectsOfTypeAll<GDPRConsent>()) engine::Destroy(old->gameObject());
    Frame();
    consent::ConsentPlugin::Instance().Configure(choiceFile, std::nullopt);
    auto* gdpr = engine.CreateGameObject("GDPRConsent")->AddComponent<GDPRConsent>();
    Advance(0.3f);
    return gdpr;
  }
  std::string Shot(const char* name) {
    renderer->DrawFrame();
    auto dir = std::filesystem::path(std::getenv("MERGE_IDLE_BINARY")).parent_path() /
               "test-artifacts" / "window";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / name).string();
    EXPECT_TRUE(engine::SaveScreenshot(*renderer, shot));
    return shot;
  }
  // Press and release each get a frame of their own, so the UI sees the button go down and then
  // up.
  void Click(engine::Rect target) {
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(window->window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(target.center().x);
      // SDL counts y from the top and the layout from the bottom: a centre 100 above the bottom
      // becomes kWindowHeight - 100.
      e.button.y = static_cast<Sint32>(kWindowHeight - target.center().y);
      SDL_PushEvent(&e);
      Frame();
    }
  }

  testing_support::TempDir data;
  std::string choiceFile = data.path() + "/" + consent::ConsentStore::kFileName;
  std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
  // Declared before the renderer that is built on it: members are destroyed in reverse order, so
  // the renderer goes first.
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer2D> renderer;
};

TEST_F(GameWindowConsent, AskedOnTheFirstLaunchAnsweredWithTheMouseAndNotOnTheSecond) {
  GDPRConsent* gdpr = Launch();
  ASSERT_EQ(engine::Input::screenWidth(), kWindowWidth);
  const ConsentDialogLayout layout = LayoutConsentDialog(kWindowWidth, kWindowHeight);
  // A spot near the card's left edge, where its plain fill should show rather than text or a
  // button.
  const engine::Vec2 cardBody{layout.card.x + layout.card.width * 0.05f,
                              layout.card.y + layout.card.height * 0.4f};
  EXPECT_TRUE(IsCard(testing_support::PixelOf(Shot("consent-first-launch.png"), cardBody)))
      << "the dialog";

  Click(layout.ok);
  EXPECT_TRUE(consent::ConsentPlugin::Instance().IsAsking()) << "OK needs both choices";
  // The two answers differ on purpose here: swapping ads and analytics anywhere on the way to the
  // file would fail the checks below.
  Click(layout.adsYes);
  Click(layout.analyticsNo);
  Click(layout.ok);
  EXPECT_FALSE(consent::ConsentPlugin::Instance().IsAsking());
  EXPECT_TRUE(gdpr->_isConsentAds());
  EXPECT_FALSE(gdpr->_isConsentAnalytics());
  EXPECT_EQ(consent::ConsentStore::Load(choiceFile), (consent::ConsentChoice{true, false}));

  // Launch() destroys the earlier component, so the old pointer must be replaced before it is used
  // again.
  gdpr = Launch();
  EXPECT_TRUE(gdpr->_isConsentAdsSet());
  EXPECT_TRUE(gdpr->_isConsentAds());
  EXPECT_FALSE(consent::ConsentPlugin::Instance().IsAsking());
  EXPECT_FALSE(IsCard(testing_support::PixelOf(Shot("consent-second-launch.png"), cardBody)))
      << "no dialog";
}

}  // namespace
