/*
 * Checks how full-screen ads are paced: by a first delay until an ad has been shown, then by a
 * regular delay, counted again from the last closed ad. The rule tests step game time and report
 * closes through OnAdsWatch themselves, while the interstitial tests send real requests through a
 * started manager. Others cover the clock behind the rule, delays taken from remote values and the
 * stored first-launch date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AdsFixture.h"
#include "ads/AdsIntervals.h"
#include "ads/IntervalsSetting.h"
#include "ads/RemoteInterval.h"
#include "platform/engine/Time.h"
#include "services/RemoteConfigFixture.h"

namespace {

using AdNetworks::AdsIntervals;
using AdNetworks::IntervalsSetting;
using AdNetworks::IntervalsSettingData;

// With both remote flags off, the rule uses exactly the two delays given here.
IntervalsSettingData Local(float regular, float first) {
  IntervalsSettingData data;
  data.delayBetweenAds = regular;
  data.delayFirst = first;
  data.isRemote = false;
  data.isRemoteFirst = false;
  return data;
}

// A manager that logs, not started, so that the rule's lines reach the log.
class AdIntervalsTest : public ads_testing::AdsFixture {
 protected:
  AdIntervalsTest() { AddManager(AdNetworks::AdsSettingsData{}, false); }
};

struct RuleCase {
  const char* name;
  float first;
  bool showedOnce;
  float lastAdAt;  // game seconds at which a full-screen ad closed; negative: none
  float askedAt;
  bool allowed;
  const char* logged;
};

class IntervalRule : public AdIntervalsTest, public testing::WithParamInterface<RuleCase> {};

// Regular delay 30 s throughout.
TEST_P(IntervalRule, AllowsOnlyPastTheCurrentDelay) {
  const RuleCase& c = GetParam();
  IntervalsSetting rule(Local(30, c.first));
  // Marks a show without displaying an ad, which is enough to move the rule from the first delay
  // to the regular one.
  if (c.showedOnce) rule.SetAdsShowed();
  if (c.lastAdAt >= 0) {
    Seconds(c.lastAdAt, 0.25f);
    AdsIntervals::OnAdsWatch();
  }
  // Only the time still missing is stepped: asked at 100 after a close at 90 steps 10 s. With
  // lastAdAt at -1 the maximum is 0, so the whole of askedAt is stepped.
  Seconds(c.askedAt - std::max(c.lastAdAt, 0.f), 0.25f);
  EXPECT_EQ(rule.isAdsAllowed(), c.allowed);
  EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
}

// With delays of 60 and 30, 45 s is refused although the regular delay is over. A negative first
// delay falls back to 30, so 29 is refused and 31 allowed. After a close at 90, asking at 100 is
// 10 s later and refused, at 121 it is 31 s later and allowed.
INSTANTIATE_TEST_SUITE_P(
    FirstAndRegularDelay, IntervalRule,
    testing::Values(RuleCase{"FirstDelayNotYetOver", 60, false, -1, 45, false, "delay0 60"},
                    RuleCase{"FirstDelayOver", 60, false, -1, 61, true, "delay0 60"},
                    RuleCase{"NegativeFirstIsTheRegular", -1, false, -1, 31, true, "delay1+ 30"},
                    RuleCase{"NegativeFirstRefusesEarly", -1, false, -1, 29, false, "delay1+ 30"},
                    RuleCase{"AfterAShowTheRegular", 60, true, -1, 31, true, "SET ADS SHOWED"},
                    RuleCase{"AnAdClosedTenSecondsAgo", 60, true, 90, 100, false, "SET ADS SHOWED"},
                    RuleCase{"AnAdClosedLongEnoughAgo", 60, true, 90, 121, true, "SET ADS SHOWED"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdIntervalsTest, AfterTheFirstShowTheFirstDelayIsNoLongerAsked) {
  IntervalsSetting rule(Local(30, 60));
  EXPECT_EQ(rule.DelayCurrent(), 60);
  rule.SetAdsShowed();
  // The first read logged its own delay0 line, which would fail the check below.
  log.Clear();
  EXPECT_EQ(rule.DelayCurrent(), 30);
  EXPECT_FALSE(log.Contains("delay0"));
  EXPECT_TRUE(IntervalsSetting::isShowedOnce());
}

// A close heard before anything read the clock still counts as the last ad.
TEST_F(AdIntervalsTest, ACloseBeforeTheFirstReadIsKept) {
  Seconds(50, 0.25f);
  AdsIntervals::OnAdsWatch();
  Seconds(5, 0.25f);
  EXPECT_NEAR(AdsIntervals::secondsAfterLastAds(), 5, 0.01);
  EXPECT_NEAR(AdsIntervals::secondsAfterInit(), 55, 0.01);
}

TEST_F(AdIntervalsTest, TheClockStartsAtGameTimeZeroWhateverTheFirstRead) {
  Seconds(20, 0.25f);
  EXPECT_NEAR(AdsIntervals::secondsAfterInit(), 20, 0.01);
  // With no ad closed yet, the last show time is the clock's start, here 20 s before now.
  EXPECT_EQ(AdsIntervals::lastTimeShow(), clock->UtcNow() - engine::TimeSpan::FromSeconds(20));
}

using RemoteIntervalTest = testing_support::RemoteConfigFixture;

TEST_F(RemoteIntervalTest, TheRemoteDelayOnlyOnceTheValuesWereFetched) {
  Build(Document(R"({"inter_delay":"5","my_delay":"7"})"));
  const AdNetworks::RemoteInterval byDefault("inter_delay", true, "", 30);
  const AdNetworks::RemoteInterval custom("inter_delay", true, "my_delay", 30);
  const AdNetworks::RemoteInterval local("inter_delay", false, "", 30);
  // Until the fetch is done, a remote interval also answers its local 30. Afterwards inter_delay
  // gives 5, the custom key my_delay gives 7, and the interval with remote turned off stays at 30.
  EXPECT_EQ(byDefault.Delay(), 30);
  // The limit of ten frames lets a fetch that never completes fail the assertion instead of
  // looping forever.
  for (int i = 0; i < 10 && !controller->isUpdated(); ++i) Frames(1);
  ASSERT_TRUE(controller->isUpdated());
  EXPECT_EQ(byDefault.Delay(), 5);
  EXPECT_EQ(custom.Delay(), 7);
  EXPECT_EQ(local.Delay(), 30);
}

TEST_F(AdIntervalsTest, FirstLaunchDateIsStoredOnceAsIsoText) {
  Seconds(10, 0.25f);
  // The launch is dated to the start of the game and not to the first read, which happens 10 s
  // into it.
  const engine::DateTime start = clock->UtcNow() - engine::TimeSpan::FromSeconds(10);
  EXPECT_EQ(AdsIntervals::firstLauncDate(), start);
  EXPECT_EQ(store->GetString("FIRST_LAUNCH_DATE", ""), start.ToIso8601());
  Seconds(5, 0.25f);
  EXPECT_EQ(AdsIntervals::firstLauncDate(), start);
  EXPECT_NEAR(AdsIntervals::secondsAfterFirstLaunch(), 15, 0.01);
}

TEST_F(AdIntervalsTest, AnUnreadableFirstLaunchDateIsKeptAsideAndReplaced) {
  // This text is not in the ISO form the date is stored in. It is kept under a second key, and a
  // new date takes its place.
  store->SetString("FIRST_LAUNCH_DATE", "12/31/2025 23:00");
  const engine::DateTime date = AdsIntervals::firstLauncDate();
  EXPECT_EQ(store->GetString("FIRST_LAUNCH_DATE_unreadable", ""), "12/31/2025 23:00");
  EXPECT_EQ(store->GetString("FIRST_LAUNCH_DATE", ""), date.ToIso8601());
}

// The default interstitial unit paced by a first delay of 60 s and a regular one of 30 s.
class InterstitialIntervalsTest : public ads_testing::AdsFixture {
 protected:
  void SetUp() override {
    AdNetworks::AdsSettingsData data = Units("banner-1", "inter-1", "rewarded-1");
    data.interstitialUnits.unit.intervals = Local(30, 60);
    AddManager(data);
    UntilInitialized();
  }
  // Takes an absolute game time and steps the difference: at 45, Until(61) steps 16 s.
  void Until(float gameSeconds) { Seconds(gameSeconds - engine::Time::time(), 0.25f); }
  // Asks for an interstitial; whether one came in front.
  bool Request() {
    manager->ShowInterstitial();
    Frames(2);
    // An ad left open from before would also count, so a test has to close it before asking again.
    return adsdk::AdSdk::Instance().AdInFront() != nullptr;
  }
};

TEST_F(InterstitialIntervalsTest, TheFirstDelayUntilAShowThenTheRegularOneAfterItsClose) {
  Until(45);
  EXPECT_FALSE(Request());
  EXPECT_EQ(log.Count("Showing NOT ALLOWED BY INTERVALS"), 1);
  Until(61);
  ASSERT_TRUE(Request());
  adsdk::AdSdk::Instance().WatchToEnd();
  Frames(3);
  ASSERT_EQ(adsdk::AdSdk::Instance().AdInFront(), nullptr);
  const float closedAt = engine::Time::time();
  // Counted from the close, not from the request: 29 s is still refused and 31 s allowed, as the
  // 60 s delay no longer applies.
  Until(closedAt + 29);
  EXPECT_FALSE(Request());
  EXPECT_EQ(log.Count("Showing NOT ALLOWED BY INTERVALS"), 2);
  Until(closedAt + 31);
  EXPECT_TRUE(Request());
}

TEST_F(InterstitialIntervalsTest, ARewardedVideoClosedBlocksTheNextInterstitial) {
  // Past the 60 s first delay an interstitial would be allowed, so the refusal comes from the
  // rewarded ad closed 10 s before, even though it was not watched to the end.
  Until(61);
  manager->ShowRewardedVideo([](bool) {}, "", false, "", {});
  Frames(2);
  adsdk::AdSdk::Instance().CloseEarly();
  Frames(3);
  Until(engine::Time::time() + 10);
  EXPECT_FALSE(Request());
  EXPECT_TRUE(log.Contains("Showing NOT ALLOWED BY INTERVALS"));
}

}  // namespace
