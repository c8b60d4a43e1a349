#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenshotPixels.h"
#include "game/ReviewOverlay.h"
#include "game/ReviewPanel.h"
#include "game/ReviewScreen.h"
#include "game/WindowArtifacts.h"
#include "game/WindowClick.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/input/Input.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/ui/UIEventSystem.h"
#include "services/InappReviewsController.h"
#include "support/TestEngine.h"

namespace {

// The "Rate this game" panel in a real window, answered with the mouse.
class GameWindowReview : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
    engine::Input::Reset();
    review::StoreReview::Instance().Configure(answerFile);
    window = engine::SdlWindow::Open(
        engine, {.width = kWindowWidth, .height = kWindowHeight, .vsync = false});
    ASSERT_NE(window, nullptr);
    renderer = std::make_unique<engine::SdlRenderer2D>(*window);
    renderer->AddOverlay(DrawReviewOverlay);
    engine.SetInputPhase([this] {
      window->PumpEvents();
      engine::Input::BeginFrame();
    });
    engine.CreateGameObject("EventSystem")->AddComponent<engine::UIEventSystem>();
    ReviewScreen::Create(engine);
  }
  void TearDown() override {
    engine.SetInputPhase(nullptr);
    engine::Input::Reset();
    review::StoreReview::Instance().Configure("");
  }
  std::string Shot(const char* name) {
    renderer->DrawFrame();
    const std::string shot = (ArtifactsDir() / name).string();
    EXPECT_TRUE(engine::SaveScreenshot(*renderer, shot));
    return shot;
  }
  void Click(engine::Rect target) {
    ClickInWindow(*window, target, [this] { Frame(); });
  }

  testing_support::TempDir data;
  std::string answerFile = data.path() + "/" + review::ReviewAnswerStore::kFileName;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer2D> renderer;
};

TEST_F(GameWindowReview, ThePanelShowsAndAClickOnAStarRecordsIt) {
  InappReviewsController::Show();
  Advance(0.1f);
  ASSERT_TRUE(review::StoreReview::Instance().IsPanelOpen());
  const ReviewPanelLayout layout = LayoutReviewPanel(kWindowWidth, kWindowHeight);
  const engine::Vec2 cardBody{layout.card.x + layout.card.width * 0.05f,
                              layout.card.y + layout.card.height * 0.5f};
  EXPECT_TRUE(testing_support::Near(testing_support::PixelOf(Shot("review-panel.png"), cardBody),
                                    245, 245, 250))
      << "the panel";

  Click({cardBody.x, cardBody.y, 2, 2});  // beside the stars and the button: nothing
  EXPECT_TRUE(review::StoreReview::Instance().IsPanelOpen());
  Click(layout.stars[2]);
  EXPECT_FALSE(review::StoreReview::Instance().IsPanelOpen());
  EXPECT_EQ(review::ReviewAnswerStore::Load(answerFile), review::ReviewAnswer{3});
  EXPECT_FALSE(testing_support::Near(
      testing_support::PixelOf(Shot("review-panel-answered.png"), cardBody), 245, 245, 250))
      << "no panel";
}

}  // namespace
