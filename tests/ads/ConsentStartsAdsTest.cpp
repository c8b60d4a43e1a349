/*
 * Follows the player's advertising answer from the consent plugin to a running ad manager. The
 * answer causes the initializer to start the manager with settings that match the installed
 * partner apps, and it also reaches the ad SDK as the consent flag. Without an answer nothing
 * starts.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdnetworksAppdependentInitializer.h"
#include "platform/sdk/consent/ConsentPlugin.h"
#include "services/GDPRConsent.h"

namespace {

using AdNetworks::AdnetworksAppdependentInitializer;

// The manager waits for the player's advertising answer, which the partner-app dependent
// initializer turns into a start with the settings of the installed partner apps.
class ConsentStartsAds : public ads_testing::AdsFixture {
 protected:
  // An empty choice means the player has not answered yet, so the plugin keeps asking.
  void Build(std::optional<consent::ConsentChoice> choice) {
    consent::ConsentPlugin::Instance().Configure("", choice);
    // Automatic start is off, so only the consent path can start the manager.
    AddManager(Units("banner-default", "", ""), false);
    auto* initializer =
        engine.CreateGameObject("Initializer")->AddComponent<AdnetworksAppdependentInitializer>();
    // Only two of the partner settings are filled in, so with no partner app installed the
    // manager's "banner-default" is used.
    initializer->settingsMerrowin = {"merrowin", Units("banner-merrowin", "", "")};
    initializer->settingsBoth = {"both", Units("banner-both", "", "")};
    // Added last, so the manager and the initializer are already in the scene when the answer is
    // passed on.
    engine.CreateGameObject("GDPRConsent")->AddComponent<GDPRConsent>();
  }
};

struct AnswerCase {
  const char* name;
  std::vector<std::string> installed;
  bool ads;
  const char* banner;
};

class AdAnswer : public ConsentStartsAds, public testing::WithParamInterface<AnswerCase> {};

TEST_P(AdAnswer, StartsAdvertisingWithThePartnerSettingsAndTheConsent) {
  const AnswerCase& c = GetParam();
  // Installed before the scene is built, because the answer is available at once and the choice of
  // settings may follow immediately.
  engine::PackageManager::SetInstalled(c.installed);
  Build(consent::ConsentChoice{c.ads, true});
  UntilInitialized();
  EXPECT_EQ(manager->adUnitsCurrent()->bannerUnits().adUnit().identifier, c.banner);
  // A refusal does not keep advertising off: the manager still starts, and the SDK is told that
  // consent is missing.
  EXPECT_EQ(adsdk::AdSdk::Instance().hasUserConsent(), c.ads);
  Seconds(5.2f);
  EXPECT_TRUE(log.Contains("check OK"));
}

INSTANTIATE_TEST_SUITE_P(
    PartnerApps, AdAnswer,
    testing::Values(AnswerCase{"MerrowinRefused", {"com.merrowin.app"}, false, "banner-merrowin"},
                    AnswerCase{"BothGranted",
                               {"com.merrowin.app", "com.quillhaven.tallowreach"},
                               true,
                               "banner-both"},
                    AnswerCase{"NeitherGranted", {}, true, "banner-default"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentStartsAds, WithoutAnAnswerAdvertisingStaysOff) {
  Build(std::nullopt);
  Seconds(30);
  EXPECT_TRUE(consent::ConsentPlugin::Instance().IsAsking());
  EXPECT_FALSE(manager->IsInitialized());
  // Even the consent line of the start-up sequence begins with INIT, so its absence after 30 s
  // shows that the sequence was never entered.
  EXPECT_FALSE(log.Contains("INIT"));
}

}  // namespace
