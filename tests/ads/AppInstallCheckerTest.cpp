/*
 * Checks what launching an app by its id does, as a table of cases run through one test body. Each
 * case gives the arguments and the expected result, and the test compares them with the launches
 * and store pages that PackageManager recorded. That record is shared, so the fixture resets it
 * around each case.
 */
#include "ads/AppInstallChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/PackageManager.h"

namespace {

using AdNetworks::AppInstallChecker;
using engine::PackageManager;

struct LaunchCase {
  // Becomes the test's name suffix, so it must be unique and made of letters and digits.
  const char* name;
  std::string bundleId;
  bool isOpenMarket;
  bool launched;
  std::vector<std::string> storePages;
};

class AppInstallLaunchTest : public testing::TestWithParam<LaunchCase> {
 protected:
  AppInstallLaunchTest() {
    // The one installed app; the cases tell an installed id from a missing one by it.
    PackageManager::SetInstalled({"com.partner.one"});
    PackageManager::ResetHistory();
  }
  ~AppInstallLaunchTest() override {
    PackageManager::SetInstalled({});
    PackageManager::ResetHistory();
  }
};

TEST_P(AppInstallLaunchTest, AnInstalledAppStartsAndAMissingOneOpensItsStorePageWhenAsked) {
  const LaunchCase& c = GetParam();
  EXPECT_EQ(AppInstallChecker::Launch(c.bundleId, c.isOpenMarket), c.launched);
  // A failed launch must leave no trace here, not just return false.
  EXPECT_EQ(PackageManager::Launched(),
            c.launched ? std::vector<std::string>{c.bundleId} : std::vector<std::string>{});
  EXPECT_EQ(PackageManager::OpenedStorePages(), c.storePages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppInstallLaunchTest,
    testing::Values(LaunchCase{"Installed", "com.partner.one", true, true, {}},
                    LaunchCase{"MissingWithMarket",
                               "com.partner.two",
                               true,
                               false,
                               {"market://details?id=com.partner.two"}},
                    LaunchCase{"MissingWithoutMarket", "com.partner.two", false, false, {}},
                    LaunchCase{"EmptyIdOpensTheGamesOwnPage",
                               "",
                               true,
                               false,
                               {"market://details?id=com.mergeidle.game"}}),
    [](const testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.name); });

}  // namespace
