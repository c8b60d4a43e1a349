/*
 * Checks the booster popup: its timer, its slider and the video that activates the booster. The
 * fixture installs a fake ad service, starts the world, builds the popups and keeps a pointer to
 * the booster one. Tests wait out the cooldown if they need a ready booster, open the popup, raise
 * the button's click event and compare the booster with what the popup displays.
 */
#include "ui/BoosterPopup.h"

#include <gtest/gtest.h>

#include "core/AdsShow.h"
#include "core/PopupController.h"
#include "features/boosters/BoosterPopups.h"
#include "features/boosters/BoostersController.h"
#include "support/WorldFixture.h"
#include "ui/PopupsBuilder.h"

namespace {

using engine::TimeSpan;

// A video that is always loaded and ends as the test says.
class FakeAds : public AdsShow {
 public:
  bool isRewarded = true;
  // Mutable because the interface's show method is const, yet each call has to be counted.
  mutable int shown = 0;

  bool RewardedVideoLoaded() const override { return true; }
  void ShowRewardedVideo(RewardResult onRewarded) const override {
    ++shown;
    // Answers before returning, so the tests can check the booster right after the click without
    // running a frame.
    onRewarded(isRewarded);
  }
};

// The game's popups over one world with a coins booster (60 s active, 180 s cooldown).
class BoosterPopupTest : public testing_support::WorldFixture {
 protected:
  BoosterPopupTest() {
    AdsShow::Set(&ads);
    boosters->_boosters.emplace_back(BoosterType::CoinsPerSecond, 2);
    StartWorld();
    PopupsBuilder(engine).Build();
    Frame();
    // The cast gives null if the popup found is of another type; the first test asserts against
    // that.
    popup = dynamic_cast<BoosterPopup*>(PopupController::instance()->Find(PopupKind::Booster));
  }
  ~BoosterPopupTest() override { AdsShow::Set(nullptr); }

  Booster& booster() { return boosters->_boosters.front(); }
  void Open() {
    BoosterPopups::ShowBoosterPopup(&booster());
    Frame();
  }
  // A booster starts out cooling down, so a test that needs it ready calls this before opening the
  // popup.
  void WaitUntilReady() { Advance(booster().TimeCooldown()); }
  std::string TimerText() const { return popup->_boosterTimerText->text; }
  float Slider() const { return popup->_boosterTimerSlider->value(); }

  FakeAds ads;
  BoosterPopup* popup = nullptr;
};

TEST_F(BoosterPopupTest, AnInactiveBoosterReadsZeroWithAnEmptySlider) {
  ASSERT_NE(popup, nullptr);
  Open();
  EXPECT_TRUE(PopupController::instance()->IsOpen(PopupKind::Booster));
  EXPECT_EQ(popup->booster(), &booster());
  EXPECT_EQ(TimerText(), "00:00:00");
  EXPECT_FLOAT_EQ(Slider(), 0);
  EXPECT_TRUE(log.Contains("b False  "));
}

TEST_F(BoosterPopupTest, AWatchedVideoActivatesTheBoosterAndTheCountdownRuns) {
  WaitUntilReady();
  Open();
  popup->_boosterButton->onClick.Raise();
  EXPECT_EQ(ads.shown, 1);
  EXPECT_TRUE(booster().IsActive());
  EXPECT_EQ(TimerText(), "00:01:00");
  EXPECT_FLOAT_EQ(Slider(), 1);
  Advance(15.5f, 0.25f);  // the countdown showed the time left at 15 s
  // With 15 of 60 s gone, 45 s are left and the slider stands at 45/60 = 0.75. The real time left
  // is 44.5 s by now, so the display holds its last update until the next one.
  EXPECT_EQ(TimerText(), "00:00:45");
  EXPECT_FLOAT_EQ(Slider(), 0.75f);
  EXPECT_TRUE(log.Contains("b True  1"));
}

TEST_F(BoosterPopupTest, AVideoWithoutRewardLeavesTheBoosterReady) {
  ads.isRewarded = false;
  WaitUntilReady();
  Open();
  popup->_boosterButton->onClick.Raise();
  EXPECT_EQ(ads.shown, 1);
  // A video closed without reward doesn't use up the booster: it stays ready and no cooldown
  // begins.
  EXPECT_TRUE(booster().IsReady());
  EXPECT_FALSE(booster().IsActive());
  EXPECT_TRUE(log.Contains("Booster not rewarded"));
  EXPECT_EQ(TimerText(), "00:00:00");
}

TEST_F(BoosterPopupTest, NoVideoIsOfferedWhileTheBoosterCoolsDown) {
  // Opened without waiting, so the booster is still in its first cooldown and the click must not
  // start a video.
  Open();
  popup->_boosterButton->onClick.Raise();
  EXPECT_EQ(ads.shown, 0);
  EXPECT_TRUE(booster().isCooldown());
}

}  // namespace
