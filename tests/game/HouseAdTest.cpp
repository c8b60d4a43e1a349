/*
 * Tests the house ad at two levels. The plain tests feed made-up ad and banner states to the
 * layout and text functions and compare the results, with no engine running. The fixture puts a
 * real rewarded ad from the SDK in front of a UI event system and taps it through Input, checking
 * that it blocks the screen, closes and pays out only at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/HouseAdLayout.h"
#include "game/HouseAdScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIEventSystem.h"
#include "support/TestEngine.h"

namespace {

using adsdk::AdFormat;
using adsdk::AdSdk;
using adsdk::FullscreenAd;

constexpr float kWidth = 1280, kHeight = 720;

enum class Spot { Button, Card, Veil };

// The card point lies at 80% of its height, above the button, since y grows upwards. The veil
// point is halfway between the screen's left edge and the card.
engine::Vec2 PointAt(const HouseAdLayout& l, Spot spot) {
  switch (spot) {
    case Spot::Button:
      return l.button.center();
    case Spot::Card:
      return {l.card.center().x, l.card.y + l.card.height * 0.8f};
    case Spot::Veil:
      return {l.card.x / 2, kHeight / 2};
  }
  // Reached only by a value outside the enum.
  return {};
}

TEST(HouseAdTest, WhatATapDoes) {
  struct Case {
    AdFormat format;
    double secondsShown;
    Spot spot;
    HouseAdTap tap;
    const char* buttonText;
  };
  // The ads here last 15 s, so 1 and 3 are partway and 15 is the end. A rewarded ad's button
  // changes its text at the end; an interstitial's says Close throughout, though the tap then
  // counts as watched to the end.
  const Case cases[] = {
      {AdFormat::Rewarded, 3, Spot::Button, HouseAdTap::CloseEarly, "Close"},
      {AdFormat::Rewarded, 15, Spot::Button, HouseAdTap::WatchToEnd, "Collect"},
      {AdFormat::Rewarded, 3, Spot::Card, HouseAdTap::Click, "Close"},
      {AdFormat::Rewarded, 15, Spot::Veil, HouseAdTap::Nothing, "Collect"},
      {AdFormat::Interstitial, 1, Spot::Button, HouseAdTap::CloseEarly, "Close"},
      {AdFormat::Interstitial, 15, Spot::Button, HouseAdTap::WatchToEnd, "Close"},
      {AdFormat::Interstitial, 1, Spot::Veil, HouseAdTap::Nothing, "Close"},
  };
  const HouseAdLayout layout = LayoutHouseAd(kWidth, kHeight);
  for (const Case& c : cases) {
    FullscreenAd ad{c.format, "id", "place", c.secondsShown, 15};
    EXPECT_EQ(TapOnHouseAd(layout, ad, PointAt(layout, c.spot)), c.tap)
        << static_cast<int>(c.format) << " " << c.secondsShown << " " << static_cast<int>(c.spot);
    EXPECT_EQ(HouseAdButtonText(ad), c.buttonText);
  }
}

TEST(HouseAdTest, CountdownAndKind) {
  FullscreenAd ad{AdFormat::Rewarded, "id", "", 12.2, 15};
  // 15 - 12.2 leaves 2.8 s, which is rounded up, so the countdown reaches 0 only when the ad is
  // over.
  EXPECT_EQ(HouseAdSecondsLeft(ad), 3);
  EXPECT_EQ(HouseAdKind(ad), "Rewarded video");
  ad = {AdFormat::Interstitial, "id", "", 5, 5};
  EXPECT_EQ(HouseAdSecondsLeft(ad), 0);
  EXPECT_EQ(HouseAdKind(ad), "Ad");
}

TEST(HouseAdTest, BannerStripAtItsEdge) {
  adsdk::BannerState banner{.created = true, .shown = true, .width = 320};
  // At 320 dpi a unit is 2 pixels, against the 160 dpi baseline: 320 wide becomes 640, 50 high
  // becomes 100, and centring gives x = (1280 - 640) / 2 = 320.
  engine::Rect bottom = BannerStripRect(banner, kWidth, kHeight, 320);
  EXPECT_FLOAT_EQ(bottom.y, 0);
  EXPECT_FLOAT_EQ(bottom.height, 100);
  EXPECT_FLOAT_EQ(bottom.width, 640);
  EXPECT_FLOAT_EQ(bottom.x, 320);
  banner.position = adsdk::BannerPosition::TopCenter;
  banner.width = 0;
  // An unknown density of 0 counts as a scale of 1, and a width of 0 fills the screen. With y
  // upwards, the top strip starts at 720 - 50 = 670.
  engine::Rect top = BannerStripRect(banner, kWidth, kHeight, 0);
  EXPECT_FLOAT_EQ(top.y, kHeight - 50);
  EXPECT_FLOAT_EQ(top.width, kWidth);
}

// A rewarded video in front of a scene with the UI's event system, tapped through Input.
class HouseAdScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    // The same size as the layout member uses, so points taken from that layout land on the ad's
    // real parts.
    engine::Input::SetScreen(static_cast<int>(kWidth), static_cast<int>(kHeight), 96);
    engine.SetInputPhase([] { engine::Input::BeginFrame(); });
    engine.CreateGameObject("EventSystem")->AddComponent<engine::UIEventSystem>();
    HouseAdScreen::Create(engine);
    sdk.Configure({.loadLatencySeconds = 0, .rewardedSeconds = 2}, 1);
    rewarded =
        sdk.OnRewardedReceivedReward.Listen([this](std::string, std::string, int) { rewards++; });
    sdk.LoadRewardedAd("r");
    sdk.Step(0);
    sdk.ShowRewardedAd("r", "p");
    // This step and the frame after it let the ad come to the front and the screen cover the UI
    // before a test begins.
    sdk.Step(0);
    Frame();
  }

  // The button is down for one frame and up for the next, which makes a full click; the SDK then
  // gets a step to act on it.
  void Tap(engine::Vec2 at) {
    engine::Input::SetMousePosition({at.x, at.y, 0});
    engine::Input::SetMouseButton(0, true);
    Frame();
    engine::Input::SetMouseButton(0, false);
    Frame();
    sdk.Step(0);
  }

  AdSdk& sdk = AdSdk::Instance();
  engine::Subscription rewarded;
  int rewards = 0;
  const HouseAdLayout layout = LayoutHouseAd(kWidth, kHeight);
};

TEST_F(HouseAdScreenTest, TheAdInFrontTakesTheWholeScreenUntilItCloses) {
  EXPECT_TRUE(engine::UIEventSystem::IsPointerOverUI(PointAt(layout, Spot::Veil)));
  // A tap beside the card does nothing, but it mustn't reach the game or close the ad either.
  Tap(PointAt(layout, Spot::Veil));
  ASSERT_NE(sdk.AdInFront(), nullptr);
  Tap(PointAt(layout, Spot::Button));
  EXPECT_EQ(sdk.AdInFront(), nullptr);
  EXPECT_EQ(rewards, 0) << "closed early";
  // The cover over the UI follows the SDK's state in a frame, so one must pass before the pointer
  // is free again.
  Frame();
  EXPECT_FALSE(engine::UIEventSystem::IsPointerOverUI(PointAt(layout, Spot::Veil)));
}

TEST_F(HouseAdScreenTest, CollectAtTheEndGivesTheReward) {
  // The configured 2 seconds in full; the same tap without this step closes the ad early and gives
  // no reward.
  sdk.Step(2);
  Tap(PointAt(layout, Spot::Button));
  EXPECT_EQ(sdk.AdInFront(), nullptr);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
