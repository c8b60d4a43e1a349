/*
 * Drives an ad manager from its first frame to loaded units and checks what it starts, refuses,
 * hides and looks up. The engine and the ad SDK both advance only inside the fixture's frame
 * helpers, so each check made without stepping a frame proves an immediate effect. The later tests
 * leave automatic start off and let the initializer pick the settings from the installed partner
 * apps, then wait for its delayed check of that pick.
 */
#include "ads/AdNetworksManager.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdnetworksAppdependentInitializer.h"

using AdNetworks::AdNetworksManager;
using AdNetworks::LoadStatus;

namespace {

class AdNetworksManagerTest : public ads_testing::AdsFixture {
 protected:
  // Partner settings whose units are named after them.
  static AdNetworks::NamedAdsSettingsData Named(const std::string& name) {
    // One name serves two checks: it appears in the log as "Init with tolvane" and in the banner
    // id as "banner-tolvane".
    return {name, Units("banner-" + name, "inter-" + name, "rewarded-" + name)};
  }
};

TEST_F(AdNetworksManagerTest, StartsTheSdkConsentFirstThenKeyAndUnitsAfterReady) {
  AddManager(Units("banner-1", "inter-1", "rewarded-1"));
  Frames(1);
  EXPECT_TRUE(log.Contains("INIT set consent"));
  // One frame is enough to pass on the consent but must not reach the SDK start, which follows
  // within the next two frames.
  EXPECT_FALSE(log.Contains("INIT max init sdk"));
  Frames(2);
  EXPECT_TRUE(log.Contains("INIT max init sdk"));
  EXPECT_TRUE(adsdk::AdSdk::Instance().IsInitialized());
  // The SDK being ready does not make the manager ready. Its units get another 0.2 s, which is 12
  // frames of 1/60 s, to be set up and begin loading.
  EXPECT_FALSE(manager->IsInitialized());
  Seconds(0.2f, 1.f / 60.f);
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_EQ(manager->rewardedVideo()->loadStatus(), LoadStatus::loading);
  // The key must not turn up in what start-up prints.
  EXPECT_FALSE(log.Contains(manager->maxSdkKey));
}

TEST_F(AdNetworksManagerTest, RequestsBeforeInitialisationAreRefusedSilently) {
  AddManager(Units("banner-1", "inter-1", "rewarded-1"), false);
  int calls = 0;
  manager->ShowInterstitial([&] { ++calls; });
  // Both callbacks raise the same counter, so a zero afterwards proves that neither was run.
  manager->ShowRewardedVideo([&](bool) { ++calls; }, "", true, "", [&] { ++calls; });
  // Fifty frames of 0.1 s would expose a request that was queued and answered late instead of
  // being dropped.
  Seconds(5);
  EXPECT_TRUE(log.Contains("Not initialized!"));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(manager->IsRewardedVideoReady(""));
}

TEST_F(AdNetworksManagerTest, BannerAskedBeforeInitialisationShowsOnceInitialised) {
  AddManager(Units("banner-1", "inter-1", "rewarded-1"));
  // No frame has run yet, so the manager has to remember this request until its units exist.
  manager->ShowBanner("", "", true);
  UntilInitialized();
  Seconds(2.5f);
  EXPECT_TRUE(manager->IsBannerShowing());
  // The SDK's own banner record is read too, so the manager's flag alone cannot satisfy the test.
  const adsdk::BannerState* banner = adsdk::AdSdk::Instance().Banner("banner-1");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->shown);
  EXPECT_EQ(banner->width, 320);
  manager->HideBanner();
  EXPECT_FALSE(manager->IsBannerShowing());
  EXPECT_FALSE(adsdk::AdSdk::Instance().Banner("banner-1")->shown);
}

TEST_F(AdNetworksManagerTest, BlockLoadingHidesEveryLoadedUnitUntilLifted) {
  AddManager(Units("banner-1", "inter-1", "rewarded-1"));
  UntilInitialized();
  Seconds(2.5f);
  ASSERT_TRUE(manager->IsRewardedVideoReady(""));
  manager->setBlockLoading(true);
  EXPECT_FALSE(manager->IsRewardedVideoReady(""));
  EXPECT_FALSE(manager->IsInterstitialLoaded(""));
  manager->setBlockLoading(false);
  // No frame runs between lifting the block and this check, so the unit kept its loaded ad and did
  // not fetch a new one.
  EXPECT_TRUE(manager->RewardedVideoLoaded(""));
}

TEST_F(AdNetworksManagerTest, FullScreenShowRaisesThePauseForAds) {
  AddManager(Units("banner-1", "inter-1", "rewarded-1"));
  UntilInitialized();
  Seconds(2.5f);
  int pauses = 0;
  auto listening = manager->onPauseForAds.Listen([&] { ++pauses; });
  manager->ShowRewardedVideo(nullptr, "", false, "", nullptr);
  // The event is raised inside the show call itself, since no frame has been stepped. The call
  // also accepts null callbacks.
  EXPECT_EQ(pauses, 1);
}

TEST_F(AdNetworksManagerTest, CustomUnitsAreFoundByNameAndOthersFallBackToTheDefault) {
  AdNetworks::AdsSettingsData data = Units("banner-1", "inter-1", "rewarded-1");
  AdNetworks::InterstitialAdUnitSettings shop;
  shop._name = "shop";
  shop.identifier = "inter-shop";
  // Two units share one name on purpose: the lookup has to return the first of them.
  data.interstitialUnits.custom = {shop, shop};
  AddManager(data);
  UntilInitialized();
  AdNetworks::AdsSettings& settings = *manager->adUnitsCurrent();
  EXPECT_EQ(manager->GetInterstitial("shop"),
            settings.interstitialUnits().adUnitsCustom()[0].get());
  EXPECT_EQ(manager->GetInterstitial("none"), manager->interstitial());
}

// The expected text is both the settings name in the log and the ending of the banner id.
struct PartnerCase {
  const char* name;
  std::vector<std::string> installed;
  const char* expected;
};

class PartnerSettings : public AdNetworksManagerTest,
                        public testing::WithParamInterface<PartnerCase> {};

TEST_P(PartnerSettings, InstalledPartnerAppsChooseTheSettings) {
  using Initializer = AdNetworks::AdnetworksAppdependentInitializer;
  engine::PackageManager::SetInstalled(GetParam().installed);
  // Automatic start is off so that the initializer makes the choice. The id "banner-default"
  // differs from each expected one, so a fallback to the defaults would fail the test.
  AddManager(Units("banner-default", "", ""), false);
  auto* initializer = engine.CreateGameObject("Initializer")->AddComponent<Initializer>();
  initializer->settingsNone = Named("none");
  initializer->settingsTolvane = Named("tolvane");
  initializer->settingsMerrowin = Named("merrowin");
  initializer->settingsBoth = Named("both");
  initializer->Initialize(true);
  EXPECT_TRUE(log.Contains(std::string("Init with ") + GetParam().expected));
  EXPECT_EQ(manager->adUnitsCurrent()->bannerUnits().adUnit().identifier,
            std::string("banner-") + GetParam().expected);
  // The chosen settings are checked again some time after the start, and 5.2 s is long enough for
  // that result to be logged.
  Seconds(5.2f);
  EXPECT_TRUE(log.Contains("check OK"));
}

INSTANTIATE_TEST_SUITE_P(
    FourCombinations, PartnerSettings,
    testing::Values(PartnerCase{"Neither", {}, "none"},
                    PartnerCase{"Tolvane", {"com.quillhaven.tallowreach"}, "tolvane"},
                    PartnerCase{"Merrowin", {"com.merrowin.app"}, "merrowin"},
                    PartnerCase{
                        "Both", {"com.merrowin.app", "com.quillhaven.tallowreach"}, "both"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworksManagerTest, NoContainerForTheInstalledAppsUsesTheDefaultSettings) {
  using Initializer = AdNetworks::AdnetworksAppdependentInitializer;
  AddManager(Units("banner-default", "", ""), false);
  auto* initializer = engine.CreateGameObject("Initializer")->AddComponent<Initializer>();
  // None of the four partner settings has been filled in, so the choice falls through to the
  // manager's own defaults.
  initializer->Initialize(true);
  EXPECT_TRUE(log.Contains("Init with default settings"));
  EXPECT_EQ(manager->adUnitsCurrent(), manager->SettingsDefault().get());
  // Changing the installed apps after the start makes the later check expect the merrowin settings
  // while the manager still runs on the defaults.
  engine::PackageManager::SetInstalled({"com.merrowin.app"});
  initializer->settingsMerrowin = Named("merrowin");
  Seconds(5.2f);
  // A single mismatch is reported as exactly twenty copies of the message.
  EXPECT_EQ(log.Count("ADNETWORKS INITED WITH WRONG SETTINGS"), 20);
}

}  // namespace
