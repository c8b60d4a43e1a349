/*
 * Checks the HUD's autoplay panel: what it displays for each booster state, and what a tap does
 * depending on tutorial step, remote flag and video. The fixture puts its own shown world, remote
 * values and ads in the global slots before the world starts. Tests set the booster's state
 * against the fixture's clock, let the panel refresh, then read its widgets or tap it. Two
 * parameterized suites hold the tables of looks and taps.
 */
#include "ui/AutoplayButtonPanel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/AdsShow.h"
#include "core/RemoteValues.h"
#include "core/ShownWorld.h"
#include "features/boosters/Booster.h"
#include "features/boosters/BoostersController.h"
#include "platform/sdk/NativeDialogs.h"
#include "support/BoosterStates.h"
#include "support/FakeAnswers.h"
#include "support/ParamName.h"
#include "ui/HudFixture.h"

namespace {

// The remote flag of the tutorial's free autoplay, set by the test.
class TutorialFlag : public RemoteValues {
 public:
  bool showRewarded = true;
  // Other keys get the caller's fallback, so the rest of the game runs on its defaults.
  bool GetBool(const std::string& key, bool fallback) const override {
    return key == AutoplayButtonPanel::kShowRewardedInTutorialKey ? showRewarded : fallback;
  }
};

// The HUD of World1, shown, with an Autoplay booster.
class AutoplayPanelTest : public HudFixture {
 protected:
  AutoplayPanelTest() {
    // These globals keep pointers to members of this fixture, so they must be set before the world
    // starts and cleared again in the destructor.
    ShownWorld::Set(&shown);
    RemoteValues::Set(&flag);
    AdsShow::Set(&video);
    boosters->_boosters.emplace_back(BoosterType::Autoplay, 1);
    panel = hud->gameObject()->GetComponentInChildren<AutoplayButtonPanel>(true);
    StartWorld();
  }
  ~AutoplayPanelTest() override {
    while (engine::NativeDialogs::Current()) engine::NativeDialogs::Dismiss();
    AdsShow::Set(nullptr);
    RemoteValues::Set(nullptr);
    ShownWorld::Set(nullptr);
  }

  Booster& autoplay() const { return *boosters->GetBooster(BoosterType::Autoplay); }
  void SetActiveFor(double seconds) const {
    testing_support::SetActiveFor(autoplay(), *clock, seconds);
  }
  void SetCoolingFor(double seconds) const {
    testing_support::SetCoolingFor(autoplay(), *clock, seconds);
  }
  // A cooldown with -1 seconds left ended a second ago, which makes the booster ready.
  void SetReady() const { SetCoolingFor(-1); }
  // One refresh of the panel.
  void Refresh() { Advance(AutoplayButtonPanel::_TMR_UPD + 0.02f); }
  // Goes through the mouse and the UI event system rather than calling the handler, so the button
  // must be reachable on screen.
  void Tap() { Click(*panel->gameObject()->GetComponentInChildren<engine::Button>()); }

  testing_support::FixedShownWorld shown{"World1"};
  TutorialFlag flag;
  testing_support::FakeAdsShow video;
  AutoplayButtonPanel* panel = nullptr;
};

TEST_F(AutoplayPanelTest, IsOnTheHud) {
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
}

// One booster state and the look it must give. The sign of activeSeconds picks the state, so one
// number covers all three: 75.5 is active for that long, -90 is cooling down for 90 s, 0 is ready.
struct LookCase {
  const char* name;
  double activeSeconds;  // 0: ready; below 0: cooling down that long
  const char* text;
  bool startShown;
  bool buttonGlow;
};
void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoplayPanelLookTest : public AutoplayPanelTest,
                              public testing::WithParamInterface<LookCase> {};

TEST_P(AutoplayPanelLookTest, ShowsTheStateOfItsBooster) {
  const LookCase& c = GetParam();
  if (c.activeSeconds > 0)
    SetActiveFor(c.activeSeconds);
  else if (c.activeSeconds < 0)
    SetCoolingFor(-c.activeSeconds);
  else
    SetReady();
  Refresh();
  EXPECT_EQ(panel->ShownText(), c.text);
  EXPECT_EQ(panel->_objTextStart->activeSelf(), c.startShown);
  // The start and refill texts exclude each other, so one expected flag settles both.
  EXPECT_EQ(panel->_objTextRefill->activeSelf(), !c.startShown);
  EXPECT_EQ(panel->_imgButtonGlow->enabled(), c.buttonGlow);
}

// The countdown shows whole minutes and two-digit seconds; each case leaves half a second for
// the refresh.
INSTANTIATE_TEST_SUITE_P(States, AutoplayPanelLookTest,
                         testing::Values(LookCase{"Recharging", -90, "RECHARGING", false, false},
                                         LookCase{"Ready", 0, "START", true, true},
                                         LookCase{"Active75s", 75.5, "1:15", false, false},
                                         LookCase{"Active65s", 65.5, "1:05", false, false},
                                         LookCase{"Active9s", 9.5, "0:09", false, false},
                                         LookCase{"Active10min", 600.5, "10:00", false, false}),
                         testing_support::PrintedName());

TEST_F(AutoplayPanelTest, TheFillFollowsTheCharge) {
  SetCoolingFor(90);  // half of the 180 s cooldown left
  Advance(3);
  // After 3 more seconds 87 of the 180 remain, so the charge is 93/180, about 0.517, within the
  // tolerance.
  EXPECT_NEAR(panel->_imgFill->fillAmount(), 0.5f, 0.05f);
  SetActiveFor(60);  // the active time left, of 60 s
  Advance(1.5f);
  // While active the fill shows the time left and so runs down: 58.5 of 60 s is 0.975.
  EXPECT_NEAR(panel->_imgFill->fillAmount(), 0.975f, 0.02f);
}

// The conditions before a tap, then what must hold after it. The inputs are independent, so a case
// can offer a loaded video that must still not be shown.
struct ClickCase {
  const char* name;
  int tutorialStep;
  bool ready;
  bool remoteShowsVideo;
  bool videoLoaded;
  bool videoGrants;
  bool active;  // afterwards
  int videosShown;
  const char* logged;  // "" for nothing in particular
  bool adsNotReadyMessage;
};
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoplayPanelClickTest : public AutoplayPanelTest,
                               public testing::WithParamInterface<ClickCase> {};

// The table shows which condition wins. At step 11 the tap is refused even with the booster ready
// and a video loaded. At step 14 the remote flag decides whether a video is needed; at step 15 one
// is needed even with the flag off. A booster that isn't ready shows no video.
TEST_P(AutoplayPanelClickTest, ATapFollowsTheTutorialAndTheVideo) {
  const ClickCase& c = GetParam();
  SetTutorialStep(c.tutorialStep);
  flag.showRewarded = c.remoteShowsVideo;
  video.loaded = c.videoLoaded;
  video.grants = c.videoGrants;
  if (c.ready)
    SetReady();
  else
    SetCoolingFor(60);
  // Lets the panel take up the state just set before it is tapped.
  Refresh();
  Tap();
  Frame();
  EXPECT_EQ(autoplay().IsActive(), c.active);
  EXPECT_EQ(video.shows, c.videosShown);
  if (*c.logged) {
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  const engine::NativeDialog* dialog = engine::NativeDialogs::Current();
  // An assertion rather than an expectation: the dialog must be there exactly when no video was
  // available for a tap that needed one.
  ASSERT_EQ(dialog != nullptr, c.adsNotReadyMessage);
  if (dialog) {
    EXPECT_EQ(dialog->title, "");
    EXPECT_EQ(dialog->message, "Ads not ready. Please wait and try again.");
    EXPECT_EQ(dialog->buttons, std::vector<std::string>{"Ok"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, AutoplayPanelClickTest,
    testing::Values(
        ClickCase{"EarlyTutorial", 11, true, true, true, true, false, 0, "Tutorial...", false},
        ClickCase{"NotReady", 15, false, true, true, true, false, 0, "Not ready", false},
        ClickCase{"Step14RemoteFalseNeedsNoVideo", 14, true, false, false, false, true, 0, "",
                  false},
        ClickCase{"Step14RemoteTrueNeedsAVideo", 14, true, true, true, true, true, 1, "", false},
        ClickCase{"Step14RemoteTrueWithoutVideo", 14, true, true, false, true, false, 0, "", true},
        ClickCase{"AfterTheTutorialAVideoIsNeeded", 15, true, false, true, true, true, 1, "",
                  false},
        ClickCase{"VideoClosedEarly", 15, true, true, true, false, false, 1, "NOT REWARDED", false},
        ClickCase{"NoVideoLoaded", 15, true, true, false, true, false, 0, "", true}),
    testing_support::PrintedName());

}  // namespace
