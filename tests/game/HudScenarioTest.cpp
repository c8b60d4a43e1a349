/*
 * Runs whole scripts through the game and judges the HUD and its buttons by the dumps, the exit
 * code and the error text. A script that completes exits with 0 and leaves one parsed dump for
 * each dump command; a press that cannot be made ends the run with 2 and a message giving the
 * reason. Each run gets a fresh temporary folder, so no saved state passes between tests.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScriptRun.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

// Enough presses in a row to bring down one crate.
const char* kFiveTaps = "press crate\npress crate\npress crate\npress crate\npress crate\n";

// Two tutorial crates, opened and merged: the merge reaches a new grade, so the new-item popup
// opens.
std::string FirstMerge() {
  // The script counts on the crates landing on places 1 and 2; the second of waiting after each
  // round lets them land before they are tapped.
  return std::string("set tutorial_step 3\nadvance 0.1\n") + kFiveTaps + "advance 1\n" + kFiveTaps +
         "advance 1\ntap place 1\nadvance 0.5\ntap place 2\nadvance 0.5\n" +
         "drag 1 2\nadvance 1\n";
}

TEST(HudScenario, TheNewItemPopupIsClosedThroughItsButtonAndTheHudShowsTheState) {
  TempDir dir;
  auto run = RunScript(dir.path(), FirstMerge() +
                                       "dump\npress popup:close\nadvance 0.3\ndump\n"
                                       "press crate\nadvance 0.1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dumps[0]["popups"], json::array({"NewItemUnlockedPopup"}));
  EXPECT_EQ(run.dumps[1]["popups"], json::array());
  const json& hud = run.dumps[1]["hud"];
  EXPECT_EQ(hud["level"], "1");
  EXPECT_EQ(hud["experience"], "1/40");
  EXPECT_EQ(hud["fullLabelShown"], false);
  EXPECT_EQ(hud["hintHandShown"], false);
  const double before = run.dumps[1]["worlds"]["World1"]["timerBox"];
  // A tenth of a second of play cannot move the timer by 0.9, so the gain has to come from the
  // press.
  EXPECT_GT(run.dumps[2]["worlds"]["World1"]["timerBox"].get<double>(), before + 0.9);
}

TEST(HudScenario, APopupCoversTheHudButtons) {
  TempDir dir;
  // The popup from the merge is left open here, so the same press that works after closing it is
  // refused.
  auto run = RunScript(dir.path(), FirstMerge() + "press crate\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("button 'crate' is covered by 'NewItemUnlockedPopup'"), std::string::npos)
      << run.err;
}

struct PressCase {
  const char* name;
  const char* button;
  // A fragment to look for in the error output, not the whole message.
  const char* error;
};
void PrintTo(const PressCase& c, std::ostream* os) {
  *os << "press " << c.button;
}

class PressErrorTest : public testing::TestWithParam<PressCase> {};

TEST_P(PressErrorTest, AButtonThatCannotBePressedStopsTheScript) {
  TempDir dir;
  auto run = RunScript(dir.path(), std::string("advance 0.5\npress ") + GetParam().button + "\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressErrorTest,
                         testing::Values(PressCase{"LockedWorldButton", "world:World2",
                                                   "is not shown"},
                                         PressCase{"NoPopup", "popup:ok", "no popup is open"},
                                         PressCase{"Unknown", "start", "unknown button 'start'"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
