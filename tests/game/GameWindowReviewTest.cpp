/*
 * Opens the rating panel through the game's own controller, clicks beside and then on a star, and
 * checks that the panel closes and the rating reaches the answer file. The same pixel is read
 * before and after: it must have the card's colour while the panel is open and another once it is
 * answered.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DialogWindowTest.h"
#include "ScreenshotPixels.h"
#include "game/ReviewOverlay.h"
#include "game/ReviewPanel.h"
#include "game/ReviewScreen.h"
#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/sdk/review/StoreReview.h"
#include "services/InappReviewsController.h"

namespace {

// The "Rate this game" panel in a real window, answered with the mouse.
class GameWindowReview : public DialogWindowTest {
 protected:
  void SetUp() override {
    // Done before the early return below, so the singleton is given this test's file whether or
    // not a window opens.
    review::StoreReview::Instance().Configure(answerFile);
    if (!OpenWindow(DrawReviewOverlay)) return;
    ReviewScreen::Create(engine);
  }
  void TearDown() override {
    DialogWindowTest::TearDown();
    // The singleton outlives the fixture, so it must not keep the path of a folder that goes away
    // with it.
    review::StoreReview::Instance().Configure("");
  }

  testing_support::TempDir data;
  // Built from data's path, so data has to stay declared above it: members are initialised in
  // order of declaration.
  std::string answerFile = data.path() + "/" + review::ReviewAnswerStore::kFileName;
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
  // Stars are indexed from 0 but recorded from 1, so stars[2] is the third star and the file must
  // hold 3.
  Click(layout.stars[2]);
  EXPECT_FALSE(review::StoreReview::Instance().IsPanelOpen());
  EXPECT_EQ(review::ReviewAnswerStore::Load(answerFile), review::ReviewAnswer{3});
  EXPECT_FALSE(testing_support::Near(
      testing_support::PixelOf(Shot("review-panel-answered.png"), cardBody), 245, 245, 250))
      << "no panel";
}

}  // namespace
