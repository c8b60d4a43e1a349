/*
 * Drives rewarded and interstitial requests through a simulated SDK and checks what the caller
 * hears on each path, from a watched ad to a failed display, a missing load or a refusal. Start
 * configures the SDK, adds a manager and steps time until the first loads are answered. A test
 * then makes its request, steps frames, answers the ad in front and compares the recorded calls.
 * The last tests listen to load status changes instead, to follow retries after a failure.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.h"
#include "ads/AdIntervalRule.h"
#include "platform/engine/Time.h"

using AdNetworks::AdBreakScreen;
using AdNetworks::LoadStatus;

namespace {

// What the player does with the ad in front; Nothing serves the cases whose display fails, where
// there is no ad to answer.
enum class Answer { Watch, CloseEarly, Nothing };

// A manager started on one unit of each kind, the SDK answering after its latency.
class AdCallerPathsTest : public ads_testing::AdsFixture {
 protected:
  // Waits until the first loads have been answered (each kind asks 1 s after the start at the
  // latest, the SDK answers 1 s later).
  void Start(bool showFailure = false, double fillRate = 1.0, float wait = 2.5f) {
    // Set before the manager is added, so that its very first loads already meet these settings.
    sdk.showFailure = showFailure;
    sdk.fillRate = fillRate;
    adsdk::AdSdk::Instance().Configure(sdk, 7);
    AddManager(Units("banner-1", "inter-1", "rewarded-1"));
    UntilInitialized();
    Seconds(wait);
  }
  void RequestRewarded(bool withErrorCallback) {
    manager->ShowRewardedVideo(
        [this](bool watched) { results.push_back(watched); }, "", false, "",
        withErrorCallback ? [this] { ++errors; } : AdNetworks::AdUnit::Action{});
  }
  static void AnswerAd(Answer answer) {
    if (answer == Answer::Watch) adsdk::AdSdk::Instance().WatchToEnd();
    if (answer == Answer::CloseEarly) adsdk::AdSdk::Instance().CloseEarly();
  }
  std::vector<bool> results;
  int errors = 0;
};

// One path of a rewarded request. The results list every answer in order, so {} means the callback
// never ran and {false} that it ran once.
struct RewardedCase {
  const char* name;
  bool showFailure;
  bool errorCallback;
  Answer answer;
  std::vector<bool> results;
  int errors;
};

class RewardedPaths : public AdCallerPathsTest, public testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedPaths, CallerHearsOnceAsThePathSays) {
  const RewardedCase& c = GetParam();
  Start(c.showFailure);
  ASSERT_TRUE(manager->IsRewardedVideoReady(""));
  RequestRewarded(c.errorCallback);
  // The ad has to come in front, or fail to, before it is answered; the frames after the answer
  // let the close reach the caller.
  Frames(2);
  AnswerAd(c.answer);
  Frames(2);
  EXPECT_EQ(results, c.results);
  EXPECT_EQ(errors, c.errors);
  EXPECT_EQ(adsdk::AdSdk::Instance().AdInFront(), nullptr);
}

// A failed display goes to one callback only: with an error callback it counts one error and
// leaves results empty, without it a single false arrives. ClosedEarly passes an error callback
// too and expects it to stay silent, as closing early is an answer and not an error.
INSTANTIATE_TEST_SUITE_P(
    ShowApi, RewardedPaths,
    testing::Values(RewardedCase{"WatchedToTheEnd", false, false, Answer::Watch, {true}, 0},
                    RewardedCase{"ClosedEarly", false, true, Answer::CloseEarly, {false}, 0},
                    RewardedCase{
                        "DisplayFailsWithErrorCallback", true, true, Answer::Nothing, {}, 1},
                    RewardedCase{"DisplayFailsWithout", true, false, Answer::Nothing, {false}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A fill rate of 0 leaves no ad loaded. No frame is stepped between the request and the check, so
// the answer has to come within the call itself.
TEST_F(AdCallerPathsTest, RewardedNotLoadedOfflineAnswersFalseAtOnce) {
  Start(false, 0.0);
  AdNetworks::AdNetworksHelper::SetReachability([] { return false; });
  RequestRewarded(false);
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdCallerPathsTest, RewardedNotLoadedOnlineWaitsThenShows) {
  Start(false, 0.0);
  RequestRewarded(false);
  EXPECT_TRUE(results.empty());
  // The request is still pending here, and from now on a load can fill. Eight seconds leave room
  // for the 5 s retry pause and the SDK's 1 s answer.
  adsdk::AdSdk::Instance().settings().fillRate = 1.0;
  Seconds(8);
  ASSERT_NE(adsdk::AdSdk::Instance().AdInFront(), nullptr);
  adsdk::AdSdk::Instance().WatchToEnd();
  Frames(2);
  EXPECT_EQ(results, std::vector<bool>{true});
}

// An ad-break screen that keeps its actions for the test to run or drop.
class HeldScreen : public AdBreakScreen {
 public:
  // Neither action runs here, so the moment the wait or the countdown ends is the test's choice.
  void Show(AdNetworks::AdUnit&, std::function<void()> show, std::function<void()> fail) override {
    onShow = std::move(show);
    onFail = std::move(fail);
  }
  void Hide() override {
    onShow = nullptr;
    onFail = nullptr;
  }
  void SetAdsBreak(bool) override {}
  void SetTimings(std::optional<AdNetworks::AdsLoadingScreenTimings>) override {}
  std::function<void()> onShow, onFail;
};

TEST_F(AdCallerPathsTest, RewardedBehindTheScreenAnswersFalseWhenItsWaitRunsOut) {
  Start(false, 0.0);
  HeldScreen screen;
  AdBreakScreen::Set(&screen);
  RequestRewarded(false);
  ASSERT_TRUE(screen.onFail);
  // Running the kept action stands for the wait ending, so no time needs to pass.
  screen.onFail();
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdCallerPathsTest, RewardedBehindTheScreenHearsNothingWhenTheScreenIsTakenDown) {
  Start(false, 0.0);
  HeldScreen screen;
  AdBreakScreen::Set(&screen);
  RequestRewarded(false);
  screen.Hide();
  // Gives a late answer time to turn up; the request was dropped with the screen's actions, so
  // none may.
  Seconds(10);
  EXPECT_TRUE(results.empty());
}

TEST_F(AdCallerPathsTest, RewardedBehindTheScreenShowsWhenItsCountdownEnds) {
  Start();
  HeldScreen screen;
  AdBreakScreen::Set(&screen);
  RequestRewarded(false);
  // An ad is loaded in this test, yet the show is still handed to the screen as an action.
  ASSERT_TRUE(screen.onShow);
  screen.onShow();
  Frames(1);
  adsdk::AdSdk::Instance().WatchToEnd();
  Frames(2);
  EXPECT_EQ(results, std::vector<bool>{true});
}

// A pacing rule that refuses or allows as told, counting the shows it hears of.
class TestRule : public AdNetworks::AdIntervalRule {
 public:
  explicit TestRule(bool allowed) : allowed(allowed) {}
  bool isAdsAllowed() const override { return allowed; }
  float DelayCurrent() const override { return 0; }
  void SetAdsShowed() override { ++showed; }
  bool allowed;
  int showed = 0;
};

struct InterstitialCase {
  const char* name;
  bool showFailure;
  double fillRate;
  bool ruleAllows;
  int closedCalls;
};

class InterstitialPaths : public AdCallerPathsTest,
                          public testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialPaths, OnAdClosedOnlyAfterADisplayedAdClosed) {
  const InterstitialCase& c = GetParam();
  Start(c.showFailure, c.fillRate);
  // Replaces the unit's own rule, so that pacing depends on ruleAllows alone and not on the time
  // played.
  manager->interstitial()->intervals = std::make_shared<TestRule>(c.ruleAllows);
  int closed = 0;
  manager->ShowInterstitial([&] { ++closed; });
  Frames(2);
  // In the cases where no ad was displayed there is none to end, and the count has to stay 0.
  adsdk::AdSdk::Instance().WatchToEnd();
  Frames(3);
  EXPECT_EQ(closed, c.closedCalls);
}

INSTANTIATE_TEST_SUITE_P(ShowApi, InterstitialPaths,
                         testing::Values(InterstitialCase{"ShownAndClosed", false, 1.0, true, 1},
                                         InterstitialCase{"DisplayFails", true, 1.0, true, 0},
                                         InterstitialCase{"RefusedByTheRule", false, 1.0, false, 0},
                                         InterstitialCase{"NotLoaded", false, 0.0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdCallerPathsTest, InterstitialClosedRunsAfterTheCloseHandling) {
  Start();
  // Starts at a value the check rejects, so a callback that never runs fails the test.
  LoadStatus statusSeen = LoadStatus::showing;
  manager->ShowInterstitial([&] { statusSeen = manager->interstitial()->loadStatus(); });
  Frames(2);
  adsdk::AdSdk::Instance().WatchToEnd();
  Frames(3);
  EXPECT_EQ(statusSeen, LoadStatus::loading);  // already loading the next one
}

TEST_F(AdCallerPathsTest, InterstitialRefusedWhileARewardedVideoShows) {
  Start();
  RequestRewarded(false);
  Frames(2);
  int closed = 0;
  manager->ShowInterstitial([&] { ++closed; });
  EXPECT_TRUE(log.Contains("Not showing interstitial! (Rewarded is showing now!)"));
  adsdk::AdSdk::Instance().WatchToEnd();
  Frames(3);
  // The refused request must not be remembered: the rewarded video's close may not run the
  // interstitial's callback.
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdCallerPathsTest, InterstitialsNeitherLoadNorShowWithAdsDisabled) {
  // Stored before Start, so the manager finds ads disabled from its first load. The rewarded unit
  // still loads under the same setting.
  store->SetInt("TESSALY_ADS_ENABLED", 0);
  Start();
  EXPECT_EQ(manager->interstitial()->loadStatus(), LoadStatus::none);
  EXPECT_EQ(manager->rewardedVideo()->loadStatus(), LoadStatus::loaded);
  manager->ShowInterstitial();
  EXPECT_TRUE(log.Contains("NoAds"));
}

TEST_F(AdCallerPathsTest, LoadFailureRetriesAfterFiveRealSecondsAtAnyTimeScale) {
  // At scale 0 game time stands still, so a retry counted in game time would never come; the times
  // are therefore taken from unscaledTime.
  for (float scale : {1.f, 0.f}) {
    SCOPED_TRACE(scale);
    log.Clear();
    // No extra wait, so that the listener is in place before the first failure is answered.
    Start(false, 0.0, 0);
    engine::Time::SetTimeScale(scale);
    std::vector<std::pair<LoadStatus, double>> seen;
    auto listening = manager->rewardedVideo()->onStatusChanged.Listen(
        [&](LoadStatus s) { seen.emplace_back(s, engine.time().unscaledTime); });
    Seconds(8);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, LoadStatus::failed);
    EXPECT_EQ(seen[1].first, LoadStatus::loading);
    EXPECT_NEAR(seen[1].second - seen[0].second, 5.0, 0.11);
    // Each pass adds its own manager, so the old one is destroyed and the normal scale restored
    // before the next.
    engine::Time::SetTimeScale(1);
    engine::Destroy(manager->gameObject());
    Frames(1);
  }
}

TEST_F(AdCallerPathsTest, OfflineLoadFailureWaitsForTheConnection) {
  bool online = false;
  AdNetworks::AdNetworksHelper::SetReachability([&] { return online; });
  Start(false, 0.0);
  AdNetworks::MaxAdsRewardedAdUnit& unit = *manager->rewardedVideo();
  EXPECT_TRUE(log.Contains("NO INTERNET - waiting"));
  int loads = 0;
  auto listening = unit.onStatusChanged.Listen([&](LoadStatus s) {
    if (s == LoadStatus::loading) ++loads;
  });
  // Six times the usual 5 s retry pause, so a retry by time alone would be counted here.
  Seconds(30);
  EXPECT_EQ(loads, 0);
  online = true;
  Seconds(5.1f);
  EXPECT_GE(loads, 1);
}

}  // namespace
