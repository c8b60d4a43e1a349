/*
 * Takes a rewarded ad through loading, showing, watching and collecting, with the SDK's time moved
 * on by hand so that nothing waits on a real clock. One pixel of a saved frame proves that the
 * ad's card is drawn. A click on the button from the same layout then has to close the ad and
 * bring the reward.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DialogWindowTest.h"
#include "ScreenshotPixels.h"
#include "game/HouseAdLayout.h"
#include "game/HouseAdOverlay.h"
#include "game/HouseAdScreen.h"
#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace {

using testing_support::Near;
using testing_support::PixelOf;

// A rewarded video in front of a real window: drawn over everything, and collected with the
// mouse at its end.
class GameWindowHouseAd : public DialogWindowTest {
 protected:
  void SetUp() override {
    if (!OpenWindow(DrawHouseAdOverlay)) return;
    HouseAdScreen::Create(engine);
  }
  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
};

TEST_F(GameWindowHouseAd, ARewardedVideoIsShownWatchedAndCollected) {
  sdk.Configure({.loadLatencySeconds = 0, .rewardedSeconds = 3}, 1);
  bool rewarded = false;
  auto reward =
      sdk.OnRewardedReceivedReward.Listen([&](std::string, std::string, int) { rewarded = true; });
  sdk.LoadRewardedAd("r");
  // The load latency is 0, so a step of no time completes the load before the ad is shown.
  sdk.Step(0);
  sdk.ShowRewardedAd("r", "shop");
  // Equal to the 3 rewardedSeconds set above, which brings the video just to its end; the button
  // is clicked to collect only after that.
  sdk.Step(3);
  Frame();
  ASSERT_EQ(engine::Input::screenWidth(), kWindowWidth);
  renderer->DrawFrame();
  const std::string shot = (ArtifactsDir() / "house-ad-rewarded.png").string();
  ASSERT_TRUE(engine::SaveScreenshot(*renderer, shot));

  const HouseAdLayout layout = LayoutHouseAd(kWindowWidth, kWindowHeight);
  engine::Vec2 cardBody{layout.card.x + layout.card.width * 0.05f,
                        layout.card.y + layout.card.height * 0.4f};
  EXPECT_TRUE(Near(PixelOf(shot, cardBody), 51, 89, 191)) << "the card";

  Click(layout.button);
  // Steps the SDK once more without moving its time, so that the click has taken effect before the
  // checks.
  sdk.Step(0);
  EXPECT_EQ(sdk.AdInFront(), nullptr);
  EXPECT_TRUE(rewarded);
}

}  // namespace
