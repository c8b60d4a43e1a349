/*
 * Plays the settings switches through whole runs of the program. The first test switches sound and
 * music off in one run and reads them back in a second run on the same data folder; the other
 * presses a switch without opening the settings first and expects the script to fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScriptRun.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

const char* kPastTutorial = "set tutorial_step 15\nadvance 0.1\n";

// The player's settings outlive the game; music switched back on plays the world's track again.
TEST(SettingsScenario, SwitchesSurviveARelaunchAndMusicComesBackWhenSwitchedOn) {
  TempDir data;
  auto first = RunScript(data.path(), std::string(kPastTutorial) +
                                          "dump\npress settings\npress settings:sound\n"
                                          "press settings:music\nadvance 0.1\ndump\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(first.dumps.size(), 2u);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(first.dumps[0]["settings"], (json{{"sound", true}, {"music", true}}));
  EXPECT_EQ(first.dumps[0]["audio"]["music"], "music_world1");
  EXPECT_EQ(first.dumps[1]["settings"], (json{{"sound", false}, {"music", false}}));
  // An empty name means that no track is playing.
  EXPECT_EQ(first.dumps[1]["audio"]["music"], "");

  auto second = RunScript(data.path(),
                          "advance 3\ndump\npress settings\npress settings:music\n"
                          "advance 0.1\ndump\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  ASSERT_EQ(second.dumps.size(), 2u);
  EXPECT_EQ(second.dumps[0]["settings"], (json{{"sound", false}, {"music", false}}));
  // Three seconds of game time have passed by this dump, so a sound or track begun at launch would
  // show up here.
  EXPECT_EQ(second.dumps[0]["audio"], (json{{"recent", json::array()}, {"music", ""}}))
      << "nothing is heard with both off";
  EXPECT_EQ(second.dumps[1]["settings"], (json{{"sound", false}, {"music", true}}));
  EXPECT_EQ(second.dumps[1]["audio"]["music"], "music_world1");
  // The track is listed once, and alone: switching music on starts it, while sound stays off.
  EXPECT_EQ(second.dumps[1]["audio"]["recent"], json::array({"music_world1"}));
}

TEST(SettingsScenario, TheSwitchesArePressedOnlyWhileTheSettingsAreOpen) {
  TempDir data;
  auto run = RunScript(data.path(), std::string(kPastTutorial) + "press settings:music\n");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("button 'settings:music' is not shown"), std::string::npos) << run.err;
}

}  // namespace
