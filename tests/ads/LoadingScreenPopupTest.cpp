/*
 * Drives the loading screen through simulated frames and checks which callback a request ends in,
 * when the panel goes down and what happens to the time scale. A test builds a screen, sets the
 * stub unit's load status by hand, calls Show and then steps time. The fixture's two counters
 * record the answers, so a callback that fires twice or after a hide shows up as a wrong count.
 * Two tables cover the countdown texts and the ways a request can end; the single tests cover
 * overlapping requests, re-entrant hiding, a lost unit and the handover between two screens.
 */
#include "ads/LoadingScreenPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/AdBreakScreenBuilder.h"
#include "ads/AdUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

using AdNetworks::AdBreakScreen;
using AdNetworks::AdBreakScreenBuilder;
using AdNetworks::AdBreakScreenSettings;
using AdNetworks::AdUnit;
using AdNetworks::LoadingScreenPopup;
using AdNetworks::LoadStatus;

namespace {

constexpr float kDt = 0.125f;  // exact in binary, so the phases end on whole frames

// Makes the load status settable from a test; the empty overrides mean that no ad is really shown,
// so the screen's own behaviour is what gets measured.
class StubUnit : public AdUnit {
 public:
  void Put(LoadStatus status) { SetLoadStatus(status); }

 protected:
  void _ShowAds() override {}
  void _AdsNotShowedHandler() override {}
};

class LoadingScreenPopupTest : public ads_testing::AdsFixture {
 protected:
  LoadingScreenPopup* Build(const AdBreakScreenSettings& settings = {}) {
    screen = AdBreakScreenBuilder::Build(settings);
    return screen;
  }
  // The counters belong to the fixture, so the callbacks stay valid after the test body has
  // returned.
  void Request() {
    screen->Show(
        *unit, [this] { ++shows; }, [this] { ++fails; });
  }
  // Unscaled, because the screen may set the time scale to 0 and scaled time would then stand
  // still.
  float Now() const { return engine::Time::unscaledTime(); }

  // Held by pointer so that a test can drop the unit while a request on it is still waiting.
  std::shared_ptr<StubUnit> unit = std::make_shared<StubUnit>();
  LoadingScreenPopup* screen = nullptr;
  int shows = 0;
  int fails = 0;
};

// One row sets both the legacy and the timing values. The pair that should be ignored holds 9, so
// reading the wrong pair would break the expected length.
struct CountdownCase {
  const char* name;
  bool isSetLegacy;
  int ticks;
  float legacySeconds;
  float timingSeconds;
  float timingCount;
  std::vector<std::string> shown;
  float seconds;  // the length of the countdown
};

class CountdownTest : public LoadingScreenPopupTest,
                      public testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, CountsDownThenShowsTheLoadedUnit) {
  const CountdownCase& c = GetParam();
  AdBreakScreenSettings settings;
  settings.screen.isSetLegacy = c.isSetLegacy;
  settings.screen._adsBreakCountingTicks = c.ticks;
  settings.screen._timeAdsBreakCounting = c.legacySeconds;
  settings.screen._timings._timeToShow._timing = c.timingSeconds;
  settings.screen._timings._startingCount._timing = c.timingCount;
  Build(settings);
  unit->Put(LoadStatus::loaded);
  screen->SetAdsBreak(true);
  Request();

  std::vector<std::string> shown;
  std::vector<int> frames;
  int elapsed = 0;
  // The frame on which the unit is shown is not counted: at 1.5 s, twelve frames of 0.125 s pass
  // and the show comes on the thirteenth, leaving elapsed at 12. The limit of 100 frames ends the
  // loop if the show never comes.
  for (; shows == 0 && elapsed < 100; ++elapsed) {
    Frames(1, kDt);
    const std::string& text = screen->_textCountdown->text;
    if (shows > 0) break;
    if (shown.empty() || shown.back() != text) {
      shown.push_back(text);
      frames.push_back(0);
    }
    ++frames.back();
  }
  EXPECT_EQ(shown, c.shown);
  // The numbers share the countdown evenly: 2.5 s over five numbers is 0.5 s each, or four frames.
  for (int count : frames) EXPECT_FLOAT_EQ(count * kDt, c.seconds / c.shown.size());
  EXPECT_EQ(shows, 1);
  EXPECT_FLOAT_EQ(elapsed * kDt, c.seconds);
}

// The timing rows expect a half to round to the even neighbour, with one number more than the
// result: 2.5 becomes 2 and shows 3, 2, 1, while 3.5 becomes 4 and starts at 5.
INSTANTIATE_TEST_SUITE_P(
    Timings, CountdownTest,
    testing::Values(
        CountdownCase{"Legacy", true, 3, 2.5f, 9, 9, {"5", "4", "3", "2", "1"}, 2.5f},
        CountdownCase{"LegacyShort", true, 1, 1.5f, 9, 9, {"3", "2", "1"}, 1.5f},
        CountdownCase{"HalfRoundsDownToEven", false, 9, 9, 1.5f, 2.5f, {"3", "2", "1"}, 1.5f},
        CountdownCase{
            "HalfRoundsUpToEven", false, 9, 9, 2.5f, 3.5f, {"5", "4", "3", "2", "1"}, 2.5f},
        CountdownCase{"HalfRoundsToZero", false, 9, 9, 0.5f, 0.5f, {"1"}, 0.5f}),
    [](const testing::TestParamInfo<CountdownCase>& info) { return info.param.name; });

struct PathCase {
  const char* name;
  bool adsBreak;
  float loadAt;  // never when negative
  float hideAt;  // never when negative
  int shows;
  int fails;
  float downAt;  // when the panel goes down, seconds after it went up
};

class PathTest : public LoadingScreenPopupTest, public testing::WithParamInterface<PathCase> {};

TEST_P(PathTest, TimeScaleIsBackWhenThePanelGoesDown) {
  const PathCase& c = GetParam();
  AdBreakScreenSettings settings;
  settings.screen._isTimeStop = true;
  Build(settings);
  unit->Put(LoadStatus::loading);
  // Neither 0 nor the usual 1, so the final check tells a restored value from a reset one.
  engine::Time::SetTimeScale(0.5f);
  screen->SetAdsBreak(c.adsBreak);
  const float start = Now();
  Request();
  float downAt = -1;
  while (Now() - start < 6 && downAt < 0) {
    // Holds on the first pass too, before a frame has run, so time must stop inside Show itself.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The status changes before the frame runs, which lets the screen react within that same step.
    // The panel is read after it, so downAt can lie a step of 0.05 s late; the tolerance allows
    // for this.
    if (c.loadAt >= 0 && Now() - start >= c.loadAt) unit->Put(LoadStatus::loaded);
    if (c.hideAt >= 0 && Now() - start >= c.hideAt) screen->Hide();
    Frames(1, 0.05f);
    if (!screen->State()) downAt = Now() - start;
  }
  EXPECT_NEAR(downAt, c.downAt, 0.06f);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  // Keeps running after the panel is down, so that a late second callback would still be counted.
  Frames(10, 0.05f);
  EXPECT_EQ(shows, c.shows);
  EXPECT_EQ(fails, c.fails);
  EXPECT_FALSE(screen->isShowing());
}

INSTANTIATE_TEST_SUITE_P(Paths, PathTest,
                         testing::Values(
                             // Nobody hides the screen after the ad: the watchdog does.
                             PathCase{"LoadedInTime", false, 1, -1, 1, 0, 4.2f},
                             PathCase{"LoadedThenHidden", false, 1, 1.5f, 1, 0, 1.5f},
                             PathCase{"NeverLoaded", false, -1, -1, 0, 1, 4.2f},
                             PathCase{"HiddenEarly", false, -1, 1, 0, 0, 1},
                             PathCase{"HiddenDuringCountdown", true, -1, 1, 0, 0, 1},
                             PathCase{"WatchdogAfterCountdown", true, -1, -1, 0, 0, 4.2f}),
                         [](const testing::TestParamInfo<PathCase>& info) {
                           return info.param.name;
                         });

// The unit stays in loading, so the failure has to come from the screen's own wait. It must arrive
// while the panel is still up, and the watchdog that follows must not report it again.
TEST_F(LoadingScreenPopupTest, AnUnanswerableUnitFailsOnceBeforeTheWatchdog) {
  Build();
  unit->Put(LoadStatus::loading);
  const float start = Now();
  float failedAt = -1;
  screen->Show(
      *unit, [this] { ++shows; },
      [&] {
        ++fails;
        failedAt = Now() - start;
        EXPECT_TRUE(screen->State());
      });
  Seconds(4.5f, 0.05f);
  EXPECT_EQ(fails, 1);
  EXPECT_GT(failedAt, LoadingScreenPopup::_timeToShow);
  EXPECT_LT(failedAt, LoadingScreenPopup::_timeToShow + LoadingScreenPopup::kWatchdogMargin);
  EXPECT_FALSE(screen->State());
  EXPECT_TRUE(log.Contains("###Spinner: FAIL Action!"));
}

TEST_F(LoadingScreenPopupTest, HideWithoutARequestLeavesThePanel) {
  Build();
  screen->SetState(true);
  screen->Hide();
  EXPECT_TRUE(screen->State());
}

TEST_F(LoadingScreenPopupTest, ASecondRequestJoinsTheRunningOneWithItsActions) {
  Build();
  unit->Put(LoadStatus::loading);
  int firstShows = 0;
  screen->Show(
      *unit, [&] { ++firstShows; }, [] {});
  Seconds(3, 0.05f);
  // Replaces both callbacks; the first request's show action is dropped, not queued.
  Request();  // the wait starts over: 4 s from now
  Seconds(0.5f, 0.05f);
  unit->Put(LoadStatus::loaded);
  Frames(2, 0.05f);
  EXPECT_EQ(firstShows, 0);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(fails, 0);
}

TEST_F(LoadingScreenPopupTest, ARequestRightAfterAHideShowsOnce) {
  Build();
  unit->Put(LoadStatus::loading);
  Request();
  Frames(3, 0.05f);
  screen->Hide();
  // Comes in the same frame as the hide, so whatever is left of the first request must not answer
  // for the second.
  Request();
  unit->Put(LoadStatus::loaded);
  Frames(3, 0.05f);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(fails, 0);
}

TEST_F(LoadingScreenPopupTest, AShowActionThatHidesTheScreenRunsToItsEnd) {
  Build();
  unit->Put(LoadStatus::loaded);
  screen->Show(
      *unit,
      [this] {
        screen->Hide();
        // Counted after Hide on purpose: the running action must outlive the hide that ends its
        // request.
        ++shows;
      },
      [] {});
  Frames(3, 0.05f);
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(screen->State());
}

TEST_F(LoadingScreenPopupTest, AGoneUnitIsNeverShown) {
  Build();
  unit->Put(LoadStatus::loaded);
  Request();
  // The unit had already loaded, yet its loss before the next frame must turn the request into a
  // single failure.
  unit.reset();
  Seconds(4.5f, 0.05f);
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(fails, 1);
}

TEST_F(LoadingScreenPopupTest, InstalledWhileItLivesAndTimeBackWhenDestroyed) {
  AdBreakScreenSettings settings;
  settings.screen._isTimeStop = true;
  Build(settings);
  LoadingScreenPopup* second = AdBreakScreenBuilder::Build({});
  EXPECT_EQ(AdBreakScreen::Current(), screen);
  EXPECT_EQ(LoadingScreenPopup::instance(), screen);
  Request();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  engine.Destroy(screen->gameObject());
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Order matters here. After the first screen is gone nothing is current until instance() is
  // called, which finds the second screen and installs it; swapping these checks would make this
  // one fail.
  EXPECT_EQ(AdBreakScreen::Current(), nullptr);
  EXPECT_EQ(LoadingScreenPopup::instance(), second);
  EXPECT_EQ(AdBreakScreen::Current(), second);
}

}  // namespace
