/*
 * Checks that a second run takes up the game the first one saved, and that the start does not
 * override a script's first command. The fixture's constructor plays the first run and keeps
 * World1 from its dump; each test runs the program again on the same folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScriptRun.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

// A saved game whose World1 field is full of crates.
class ScriptStartScenario : public testing::Test {
 protected:
  ScriptStartScenario() {
    std::string script = "set tutorial_step 15\nadvance 0.1\n";
    // Forty presses over 24 seconds of game time must leave no free place, as checked below.
    for (int i = 0; i < 40; ++i) script += "press crate\nadvance 0.6\n";
    auto run = RunScript(dir.path(), script + "dump\n", {"--seed", "5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    saved = run.dumps.at(0)["worlds"]["World1"];
    EXPECT_EQ(saved["freePlaces"], 0);
  }

  TempDir dir;
  json saved;
};

TEST_F(ScriptStartScenario, AFirstDumpShowsTheSavedField) {
  auto run = RunScript(dir.path(), "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps.at(0)["worlds"]["World1"]["places"], saved["places"]);
  EXPECT_EQ(run.dumps[0]["shown"], "World1");
}

TEST_F(ScriptStartScenario, AFirstWorldCommandIsNotUndoneByTheStart) {
  auto run = RunScript(dir.path(), "world World2\ndump\nadvance 1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(run.dumps[0]["shown"], "World2");
  // Still World2 a second later, so no delayed part of the start switches back.
  EXPECT_EQ(run.dumps[1]["shown"], "World2");
  EXPECT_EQ(run.dumps[1]["worlds"]["World1"]["places"], saved["places"]);
}

}  // namespace
