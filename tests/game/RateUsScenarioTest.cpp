/*
 * Runs scripts through the game and checks when the rate-us flow opens its review panel and what
 * it remembers. The fixture's tests use a changed scene in which the flow checks at the start; the
 * others reach it by merging two items into a new grade, or only check how wrong input is refused.
 * The rateUs part of a dump shows the flow's state, while the log and review.json in the data
 * folder show what a run leaves behind. Scripts begin with "clock +100" where the flow's delay has
 * to be over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildSettings.h"
#include "ScriptRun.h"
#include "platform/sdk/AtomicFile.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

std::string RateUsFileText(const std::string& path) {
  return engine::ReadWholeFile(path).value_or("");
}

const char* kCrateTapsForRateUs =
    "press crate\npress crate\npress crate\npress crate\npress crate\n";

// Two tutorial crates, opened and merged: the merge reaches a new grade.
std::string MergeToANewGrade() {
  // The first operand is made a std::string because two C strings cannot be joined with +. Each
  // round of five presses brings one crate, the taps on places 1 and 2 open them, and the drag
  // merges them.
  return std::string("set tutorial_step 3\nadvance 0.1\n") + kCrateTapsForRateUs + "advance 1\n" +
         kCrateTapsForRateUs + "advance 1\ntap place 1\nadvance 0.5\ntap place 2\nadvance 0.5\n" +
         "drag 1 2\nadvance 1\n";
}

// The shipped scene, the rate-us flow checking once 3 s after the start.
class RateUsScenarioTest : public testing::Test {
 protected:
  RateUsScenarioTest() {
    json scene =
        json::parse(std::ifstream(std::string(build_settings::kSourceDataDir) + "/scene.json"));
    // Only this switch is changed, so everything else in the scene stays as shipped.
    scene["rateUs"]["triggerOnStart"] = true;
    _scene = _files.path() + "/scene.json";
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // game reads it.
    std::ofstream(_scene) << scene.dump();
  }
  testing_support::ScriptResult RunWithStartCheck(const std::string& script) {
    // Runs within a test share the data folder, so a second run acts as a later launch of the same
    // installation.
    return RunScript(_data.path(), script, {"--scene", _scene});
  }
  std::string Log() const { return RateUsFileText(_data.path() + "/merge-idle.log"); }

  TempDir _files;
  TempDir _data;
  std::string _scene;
};

TEST_F(RateUsScenarioTest, TheReviewIsAskedForOncePerInstallationAcrossLaunches) {
  // 3.5 s takes the run past the check at 3 s.
  auto first = RunWithStartCheck("clock +100\nadvance 3.5\ndump\nreview stars 5\ndump\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(first.dumps.size(), 2u);
  EXPECT_EQ(first.dumps[0]["rateUs"]["panelOpen"], true);
  EXPECT_EQ(first.dumps[0]["rateUs"]["asked"], true);
  EXPECT_EQ(first.dumps[1]["rateUs"]["panelOpen"], false);
  EXPECT_EQ(first.dumps[1]["rateUs"]["stars"], 5);
  EXPECT_EQ(RateUsFileText(_data.path() + "/review.json"), "{\"stars\":5}\n");

  auto second = RunWithStartCheck("clock +100\nadvance 3.5\ndump\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.dumps.at(0)["rateUs"]["asked"], true);
  // The panel stays closed although the same check runs again; the stars come from the first
  // launch.
  EXPECT_EQ(second.dumps.at(0)["rateUs"]["panelOpen"], false);
  EXPECT_EQ(second.dumps.at(0)["rateUs"]["stars"], 5);
  const std::string log = Log();
  // Equal first and last positions mean that the line was not written twice.
  EXPECT_EQ(log.find("### [RateUsPopup]: Show Review"),
            log.rfind("### [RateUsPopup]: Show Review"));
  EXPECT_NE(log.find("### [RateUsPopup]: Already rated"), std::string::npos);
}

TEST_F(RateUsScenarioTest, AFailingStoreLeavesThePlayerRatedAndThePanelClosed) {
  auto run = RunScript(_data.path(), "clock +100\nadvance 3.5\ndump\nreview dismiss\n",
                       {"--scene", _scene, "--review-launch-error", "NETWORK_ERROR"});
  // The dismiss command is refused because no panel is open, and that ends the run with code 2;
  // the dump before it is still there to check.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("the \"Rate this game\" panel is not open"), std::string::npos) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u);
  // The failed launch still counts as having asked.
  EXPECT_EQ(run.dumps[0]["rateUs"]["asked"], true);
  EXPECT_EQ(run.dumps[0]["rateUs"]["panelOpen"], false);
  EXPECT_NE(Log().find("###inapprew ERR NETWORK_ERROR"), std::string::npos);
}

TEST(RateUsScenario, ANewGradeAfterTheDelayOpensTheReviewPanelBehindTheNewItemPopup) {
  TempDir dir;
  auto run =
      RunScript(dir.path(), "clock +100\n" + MergeToANewGrade() + "dump\nreview dismiss\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(run.dumps[0]["popups"], json::array({"NewItemUnlockedPopup"}));
  EXPECT_EQ(run.dumps[0]["rateUs"]["panelOpen"], true);
  EXPECT_EQ(run.dumps[0]["rateUs"]["counted"], 1);
  EXPECT_EQ(run.dumps[1]["rateUs"]["panelOpen"], false);
  // Dismissing closes the panel without recording any stars.
  EXPECT_EQ(run.dumps[1]["rateUs"]["stars"], nullptr);
}

TEST(RateUsScenario, ANewGradeBeforeTheDelayIsOnlyCounted) {
  TempDir dir;
  auto run = RunScript(dir.path(), MergeToANewGrade() + "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps.at(0)["rateUs"]["counted"], 1);
  EXPECT_EQ(run.dumps.at(0)["rateUs"]["asked"], false);
  EXPECT_EQ(run.dumps.at(0)["rateUs"]["panelOpen"], false);
  // The script's steps add up to only 4.1 s, so most of the delay is still ahead; the 100 s put on
  // the clock in the test above exceed it.
  const double wait = run.dumps.at(0)["rateUs"]["secondsToNextShow"];
  EXPECT_GT(wait, 80);
  EXPECT_LT(wait, 90);
}

TEST(RateUsScenario, ReviewCommandsCheckTheirWords) {
  TempDir dir;
  for (const char* line : {"review stars 6", "review fail launch SOMETIMES", "review later"}) {
    auto run = RunScript(dir.path(), std::string(line) + "\n");
    EXPECT_EQ(run.exitCode, 2) << line;
    EXPECT_NE(run.err.find("line 1"), std::string::npos) << run.err;
  }
}

TEST(RateUsScenario, AnUnknownReviewErrorOnTheCommandLineIsRefused) {
  TempDir dir;
  auto run = RunScript(dir.path(), "dump\n", {"--review-request-error", "SOMETIMES"});
  EXPECT_EQ(run.exitCode, 2);
  // The whole error output is compared, so nothing else may be written there before the refusal.
  EXPECT_EQ(run.err, "merge-idle: --review-request-error: not a review error name: SOMETIMES\n");
}

}  // namespace
