/*
 * Runs whole scripts against a changed copy of the shipped scene to follow an achievement from
 * taps to a paid and stored claim, and to check the errors of claims that cannot be pressed. The
 * constructor writes the scene into a temporary directory, and Run passes it to the game together
 * with a data directory that stays the same for all runs of one test. Results are read from the
 * JSON dumps, the exit code and the error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "BuildSettings.h"
#include "ScriptRun.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

// The shipped scene with one achievement in World1: three taps on the crate button reach its
// first level, which pays 500 coins.
class AchievementScenarioTest : public testing::Test {
 protected:
  AchievementScenarioTest() {
    json scene =
        json::parse(std::ifstream(std::string(build_settings::kSourceDataDir) + "/scene.json"));
    // This replaces World1's whole list, so tap_crate_times is its sole achievement and a claim
    // for buy_gems finds no row.
    scene["worlds"][0]["achievements"] = json::parse(R"([{
      "type": "tap_crate_times", "rewardInitial": 500, "rewardAdd": 0,
      "levels": [{"name": "Tapper", "requirements": 3}, {"name": "Tapper II", "requirements": 100}]
    }])");
    _scene = _files.path() + "/scene.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a run opens it.
    std::ofstream(_scene) << scene.dump();
  }

  testing_support::ScriptResult Run(const std::string& script) {
    return RunScript(_data.path(), "advance 0.5\nset tutorial_step 15\n" + script,
                     {"--scene", _scene});
  }
  // The dump is const, and nlohmann's operator[] must not be given a missing key on a const
  // object, so the dump has to contain this achievement.
  static json Taps(const json& dump) {
    return dump["worlds"]["World1"]["achievements"]["tap_crate_times"];
  }

  TempDir _files;
  TempDir _data;
  std::string _scene;
};

const char* kReachTheLevel = "press crate\npress crate\npress crate\nadvance 0.1\n";

// The claim pays its coins, and a later run finds the claim and its coins stored.
TEST_F(AchievementScenarioTest, AClaimThroughThePopupPaysAndIsKept) {
  auto run = Run(std::string(kReachTheLevel) +
                 "dump\npress achievements\nadvance 0.3\n"
                 "press achievement:claim:tap_crate_times\nadvance 0.1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  // Three presses meet the requirement of 3, which gives level 1. Nothing is claimed yet, so the
  // reward of 500 is on offer.
  EXPECT_EQ(Taps(run.dumps[0]),
            json::parse(R"({"count": 3, "level": 1, "claimed": 0, "claimable": true,
                            "reward": 500.0})"));
  EXPECT_EQ(run.dumps[0]["hud"]["achievementsBadgeShown"], true);
  EXPECT_EQ(Taps(run.dumps[1])["claimed"], 1);
  EXPECT_EQ(Taps(run.dumps[1])["claimable"], false);
  EXPECT_EQ(run.dumps[1]["worlds"]["World1"]["coins"], "500");

  // A second run on the same data directory, without any presses, can show the claim and the coins
  // only if the first run saved them.
  auto again = Run("dump\n");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(Taps(again.dumps[0])["claimed"], 1);
  EXPECT_EQ(again.dumps[0]["worlds"]["World1"]["coins"], "500");
  // The badge is gone because the next level needs 100 taps and just 3 were made.
  EXPECT_EQ(again.dumps[0]["hud"]["achievementsBadgeShown"], false);
}

struct ClaimErrorCase {
  const char* name;
  const char* script;
  const char* error;
};
// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const ClaimErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class ClaimErrorTest : public AchievementScenarioTest,
                       public testing::WithParamInterface<ClaimErrorCase> {};

TEST_P(ClaimErrorTest, AClaimThatCannotBePressedStopsTheScript) {
  auto run = Run(GetParam().script);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimErrorTest,
    testing::Values(
        ClaimErrorCase{"PopupClosed", "press achievement:claim:tap_crate_times\n",
                       "the achievements popup is not open"},
        ClaimErrorCase{"UnknownType", "press achievement:claim:jump\n",
                       "unknown achievement button 'achievement:claim:jump'"},
        ClaimErrorCase{"NoSuchRow",
                       "press achievements\nadvance 0.3\npress achievement:claim:buy_gems\n",
                       "World1 has no achievement buy_gems"},
        ClaimErrorCase{"ClaimedAlready",
                       "press crate\npress crate\npress crate\npress achievements\nadvance 0.3\n"
                       "press achievement:claim:tap_crate_times\n"
                       "press achievement:claim:tap_crate_times\n",
                       "script line 9: button 'achievement:claim:tap_crate_times' is not shown"},
        ClaimErrorCase{"NothingReached",
                       "press achievements\nadvance 0.3\npress achievement:claim:tap_crate_times\n",
                       "button 'achievement:claim:tap_crate_times' is not shown"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
