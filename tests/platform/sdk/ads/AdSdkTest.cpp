/*
 * Drives an ad SDK by hand and checks the events it raises for loading, showing and ending
 * interstitial, rewarded and banner ads. Calls make requests, and the tests then run Step to let
 * the answers out, with the seconds passed to it serving as the clock. The SDK is one shared
 * instance, so Reset configures it anew and subscribes recorders that turn its events into lines
 * of text, such as "interstitial display failed i -25". Comparing the whole list catches a
 * missing, extra or misplaced event.
 */
#include "platform/sdk/ads/AdSdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace adsdk {
namespace {

// The SDK afresh for each test, with every event written down in the order it came.
class AdSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset({}); }

  // The old subscriptions are let go before new ones are made, so that an event is not written
  // twice when a test calls Reset again after SetUp.
  void Reset(const AdSdkSettings& settings, uint32_t seed = 1) {
    sdk.Configure(settings, seed);
    events.clear();
    subs.clear();
    Record(sdk.OnSdkInitialized, "initialized");
    Record(sdk.OnInterstitialLoaded, "interstitial loaded");
    Record(sdk.OnInterstitialLoadFailed, "interstitial load failed");
    Record(sdk.OnInterstitialDisplayed, "interstitial displayed");
    Record(sdk.OnInterstitialDisplayFailed, "interstitial display failed");
    Record(sdk.OnInterstitialClicked, "interstitial clicked");
    Record(sdk.OnInterstitialHidden, "interstitial hidden");
    Record(sdk.OnRewardedLoaded, "rewarded loaded");
    Record(sdk.OnRewardedLoadFailed, "rewarded load failed");
    Record(sdk.OnRewardedDisplayed, "rewarded displayed");
    Record(sdk.OnRewardedDisplayFailed, "rewarded display failed");
    Record(sdk.OnRewardedClicked, "rewarded clicked");
    Record(sdk.OnRewardedHidden, "rewarded hidden");
    // This event has three arguments, which no Record overload takes, so it is wired by hand and
    // only the unit id is written.
    subs.push_back(sdk.OnRewardedReceivedReward.Listen(
        [this](std::string id, std::string, int) { events.push_back("reward " + id); }));
    Record(sdk.OnBannerLoaded, "banner loaded");
    Record(sdk.OnBannerLoadFailed, "banner load failed");
  }

  // One overload for each event signature: the line is the name, followed by the unit id and the
  // error code where the event carries them. The name is captured by value because the listener
  // outlives this call.
  void Record(engine::Event<>& e, std::string name) {
    subs.push_back(e.Listen([this, name] { events.push_back(name); }));
  }
  void Record(engine::Event<std::string>& e, std::string name) {
    subs.push_back(e.Listen([this, name](std::string id) { events.push_back(name + " " + id); }));
  }
  void Record(engine::Event<std::string, int>& e, std::string name) {
    subs.push_back(e.Listen([this, name](std::string id, int code) {
      events.push_back(name + " " + id + " " + std::to_string(code));
    }));
  }

  // Loads the unit and lets the answer come.
  void LoadNow(AdFormat format, const std::string& id) {
    if (format == AdFormat::Rewarded)
      sdk.LoadRewardedAd(id);
    else
      sdk.LoadInterstitial(id);
    sdk.Step(sdk.settings().loadLatencySeconds);
    // The answer to the load is dropped, so a test's list starts with what it does next.
    events.clear();
  }
  void ShowNow(AdFormat format, const std::string& id) {
    if (format == AdFormat::Rewarded)
      sdk.ShowRewardedAd(id, "place");
    else
      sdk.ShowInterstitial(id, "place");
    // Lets the events of the show out without adding any time to the ad in front.
    sdk.Step(0);
  }

  AdSdk& sdk = AdSdk::Instance();
  std::vector<std::string> events;
  // Declared after events, so it is destroyed before the vector its listeners write to.
  std::vector<engine::Subscription> subs;
};

TEST_F(AdSdkTest, InitialisesOnTheNextStepAndRefusesAnEmptyKey) {
  sdk.Initialize("", true);
  sdk.Step(0);
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_TRUE(events.empty());

  sdk.Initialize("key", true);
  EXPECT_TRUE(events.empty()) << "never from inside the call";
  sdk.Step(0);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_TRUE(sdk.hasUserConsent());
  EXPECT_EQ(events, std::vector<std::string>{"initialized"});
}

// Counts the filled loads of one unit loaded again and again, and the order of the answers.
std::vector<bool> LoadOutcomes(AdSdk& sdk, double fillRate, uint32_t seed, int loads) {
  // Without latency each load can be answered by the Step(0) that follows it. Configuring with the
  // same seed starts the same series of outcomes again.
  sdk.Configure({.fillRate = fillRate, .loadLatencySeconds = 0}, seed);
  std::vector<bool> filled;
  auto sub = sdk.OnRewardedLoaded.Listen([&](std::string) { filled.push_back(true); });
  auto failed = sdk.OnRewardedLoadFailed.Listen([&](std::string, int code) {
    EXPECT_EQ(code, static_cast<int>(AdError::NoFill));
    filled.push_back(false);
  });
  for (int i = 0; i < loads; ++i) {
    sdk.LoadRewardedAd("r");
    sdk.Step(0);
    // A unit that is still ready would just answer "loaded" again, so a filled ad is shown and
    // closed to empty the unit before the next round.
    if (!sdk.IsReady("r")) continue;
    sdk.ShowRewardedAd("r", "p");
    sdk.CloseEarly();
    sdk.Step(0);
  }
  return filled;
}

TEST_F(AdSdkTest, LoadOutcomesFollowTheFillRateAndTheSeed) {
  struct Case {
    double fillRate;
    int minFilled, maxFilled;
  };
  // Rates outside 0 to 1 act like the nearer bound: -3 fills none of the 40 loads and 7 fills them
  // all. For 0.5 the band of 10 to 30 lies around the expected 20, and the fixed seed keeps the
  // count the same on each run.
  const Case cases[] = {{0, 0, 0}, {1, 40, 40}, {0.5, 10, 30}, {-3, 0, 0}, {7, 40, 40}};
  for (const Case& c : cases) {
    std::vector<bool> first = LoadOutcomes(sdk, c.fillRate, 42, 40);
    ASSERT_EQ(first.size(), 40u) << c.fillRate;
    int filled = static_cast<int>(std::count(first.begin(), first.end(), true));
    EXPECT_GE(filled, c.minFilled) << c.fillRate;
    EXPECT_LE(filled, c.maxFilled) << c.fillRate;
    EXPECT_EQ(LoadOutcomes(sdk, c.fillRate, 42, 40), first) << "a replay is exact";
  }
}

TEST_F(AdSdkTest, ALoadIsAnsweredOnceItsLatencyHasPassed) {
  Reset({.loadLatencySeconds = 1.0});
  sdk.LoadInterstitial("i");
  // 59 steps of 1/60 s stay short of the one-second latency, and the 60th reaches it. Sums of
  // rounded sixtieths need not come to exactly 1.0, so a change to the SDK's due check has to keep
  // the answer on this very step.
  for (int frame = 1; frame < 60; ++frame) sdk.Step(1.0 / 60);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(sdk.IsReady("i"));
  sdk.Step(1.0 / 60);
  EXPECT_EQ(events, std::vector<std::string>{"interstitial loaded i"});
  EXPECT_TRUE(sdk.IsReady("i"));

  events.clear();
  // Answered by a Step(0) in spite of the one-second latency, because the ad is already there.
  sdk.LoadInterstitial("i");
  sdk.Step(0);
  EXPECT_EQ(events, std::vector<std::string>{"interstitial loaded i"})
      << "a ready ad answers again";
}

TEST_F(AdSdkTest, AnEndlessLatencyNeverAnswers) {
  // No sum of finite steps reaches infinity; the loop below lets 360,000 seconds pass.
  Reset({.loadLatencySeconds = std::numeric_limits<double>::infinity()});
  sdk.LoadInterstitial("i");
  for (int i = 0; i < 100; ++i) sdk.Step(3600);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(sdk.IsReady("i"));
}

TEST_F(AdSdkTest, ALoadUnderWayKeepsItsTime) {
  Reset({.loadLatencySeconds = 1.0});
  sdk.LoadRewardedAd("r");
  sdk.Step(0.75);
  // This joins the load under way: 0.75 s and 0.25 s make up the one second, and a single event
  // comes. Starting the wait afresh would leave it 0.75 s short.
  sdk.LoadRewardedAd("r");
  sdk.Step(0.25);
  EXPECT_EQ(events, std::vector<std::string>{"rewarded loaded r"});
}

TEST_F(AdSdkTest, ShowPaths) {
  struct Case {
    const char* name;
    AdFormat loaded;  // Banner: nothing loaded
    AdFormat shown;
    bool showFailure;
    std::string event;
  };
  // The unit is "i" in every case, so "other kind loaded" shows that interstitial and rewarded ads
  // are kept apart even under one id. The code tells the causes apart: -25 when no ad of the kind
  // is ready, -23 when the showFailure setting is on.
  const Case cases[] = {
      {"not loaded", AdFormat::Banner, AdFormat::Interstitial, false,
       "interstitial display failed i -25"},
      {"interstitial", AdFormat::Interstitial, AdFormat::Interstitial, false,
       "interstitial displayed i"},
      {"rewarded", AdFormat::Rewarded, AdFormat::Rewarded, false, "rewarded displayed i"},
      {"other kind loaded", AdFormat::Interstitial, AdFormat::Rewarded, false,
       "rewarded display failed i -25"},
      {"show failure", AdFormat::Rewarded, AdFormat::Rewarded, true,
       "rewarded display failed i -23"},
  };
  for (const Case& c : cases) {
    Reset({.showFailure = c.showFailure});
    if (c.loaded != AdFormat::Banner) LoadNow(c.loaded, "i");
    ShowNow(c.shown, "i");
    EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.name;
    // "display failed" does not contain "displayed", so the search finds successful shows only.
    EXPECT_EQ(sdk.AdInFront() != nullptr, c.event.find("displayed") != std::string::npos) << c.name;
    // The unit is still ready only where another kind was loaded than shown. A show that fails
    // through the setting uses up its ad too, as the last case expects.
    EXPECT_EQ(sdk.IsReady("i"), c.loaded != c.shown && c.loaded != AdFormat::Banner)
        << c.name << ": a show uses up the ad of its kind";
  }
}

TEST_F(AdSdkTest, ASecondShowWhileOneIsInFrontFails) {
  LoadNow(AdFormat::Interstitial, "i");
  LoadNow(AdFormat::Rewarded, "r");
  ShowNow(AdFormat::Interstitial, "i");
  events.clear();
  // The rewarded ad is loaded, so -24 comes from the interstitial in front; an ad that was not
  // ready would give -25.
  ShowNow(AdFormat::Rewarded, "r");
  EXPECT_EQ(events, std::vector<std::string>{"rewarded display failed r -24"});
  ASSERT_NE(sdk.AdInFront(), nullptr);
  EXPECT_EQ(sdk.AdInFront()->adUnitId, "i");
}

TEST_F(AdSdkTest, EndingTheAdInFront) {
  struct Case {
    AdFormat format;
    bool toTheEnd;
    std::vector<std::string> events;
  };
  // A reward needs both a rewarded ad and a watch to the end, and it comes before the hidden
  // event. For an interstitial the two endings raise the same events.
  const Case cases[] = {
      {AdFormat::Rewarded, true, {"rewarded displayed r", "reward r", "rewarded hidden r"}},
      {AdFormat::Rewarded, false, {"rewarded displayed r", "rewarded hidden r"}},
      {AdFormat::Interstitial, true, {"interstitial displayed r", "interstitial hidden r"}},
      {AdFormat::Interstitial, false, {"interstitial displayed r", "interstitial hidden r"}},
  };
  for (const Case& c : cases) {
    Reset({});
    LoadNow(c.format, "r");
    ShowNow(c.format, "r");
    EXPECT_TRUE(c.toTheEnd ? sdk.WatchToEnd() : sdk.CloseEarly());
    // The ad has left the front as soon as the call returns; the Step after it lets out the events
    // compared below.
    EXPECT_EQ(sdk.AdInFront(), nullptr);
    sdk.Step(0);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(sdk.WatchToEnd() || sdk.CloseEarly() || sdk.Click()) << "nothing in front";
  }
}

TEST_F(AdSdkTest, TheAdInFrontCountsItsSecondsUpToItsLength) {
  Reset({.rewardedSeconds = 2});
  LoadNow(AdFormat::Rewarded, "r");
  sdk.ShowRewardedAd("r", "shop");
  sdk.Step(1.5);
  const FullscreenAd* ad = sdk.AdInFront();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->placement, "shop");
  EXPECT_DOUBLE_EQ(ad->secondsShown, 1.5);
  EXPECT_DOUBLE_EQ(ad->durationSeconds, 2);
  // 1.5 s and 10 s are capped at the length of 2 s. Reaching the end does not close the ad: it
  // stays in front, so the Click below still succeeds.
  sdk.Step(10);
  EXPECT_DOUBLE_EQ(sdk.AdInFront()->secondsShown, 2);
  EXPECT_TRUE(sdk.Click());
  sdk.Step(0);
  EXPECT_EQ(events.back(), "rewarded clicked r");
}

TEST_F(AdSdkTest, BannerLifeCycle) {
  Reset({.loadLatencySeconds = 0.5});
  // Creating a banner also starts its load, so the loaded event comes after 0.5 s without a load
  // call. Width and placement can be set while that load is under way.
  sdk.CreateBanner("b", BannerPosition::TopCenter);
  sdk.SetBannerWidth("b", 320);
  sdk.SetBannerPlacement("b", "main");
  const BannerState* banner = sdk.Banner("b");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->created);
  EXPECT_FALSE(banner->loaded);
  EXPECT_EQ(banner->position, BannerPosition::TopCenter);
  EXPECT_EQ(banner->width, 320);
  EXPECT_EQ(banner->placement, "main");
  sdk.Step(0.5);
  EXPECT_EQ(events, std::vector<std::string>{"banner loaded b"});
  EXPECT_TRUE(sdk.Banner("b")->loaded);

  sdk.ShowBanner("b");
  EXPECT_TRUE(sdk.Banner("b")->shown);
  sdk.HideBanner("b");
  EXPECT_FALSE(sdk.Banner("b")->shown);
  EXPECT_EQ(sdk.BannerIds(), std::vector<std::string>{"b"});
  sdk.DestroyBanner("b");
  EXPECT_EQ(sdk.Banner("b"), nullptr);
  EXPECT_TRUE(sdk.BannerIds().empty());

  sdk.ShowBanner("b");  // gone: ignored
  EXPECT_EQ(sdk.Banner("b"), nullptr);
}

TEST_F(AdSdkTest, ABannerWithoutFillFailsAndADestroyedOneIsNeverAnswered) {
  Reset({.fillRate = 0, .loadLatencySeconds = 0});
  sdk.CreateBanner("b", BannerPosition::BottomCenter);
  sdk.Step(0);
  // The banner's failure event reports the lack of fill as 204.
  EXPECT_EQ(events, std::vector<std::string>{"banner load failed b 204"});

  events.clear();
  sdk.CreateBanner("c", BannerPosition::BottomCenter);
  // The load is still waiting for its answer here. It has to go with the banner, or the zero fill
  // rate would bring a failure event for "c" on the next Step.
  sdk.DestroyBanner("c");
  sdk.Step(0);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace adsdk
