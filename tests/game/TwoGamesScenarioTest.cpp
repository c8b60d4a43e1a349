/*
 * Runs a second game on the folder of one that is still running, and checks that it exits with an
 * error and leaves the files alone. A first script stores a tutorial step; the callback handed to
 * RunScriptAndSignal then does the rest between two snapshots of the folder. The stored step is
 * compared once more after the first game has ended.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ScriptRun.h"
#include "SignalledRun.h"
#include "StoredPrefs.h"
#include "support/TestEngine.h"

using testing_support::RunScript;
using testing_support::TempDir;

namespace {

// Every file of the folder with its bytes, the log aside: the running game may write it.
std::map<std::string, std::string> FilesBesideTheLog(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name == "merge-idle.log") continue;
    std::stringstream bytes;
    // Binary mode keeps the bytes as they are on disk. An empty file puts `bytes` in a failed
    // state, but str() still gives the empty string.
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[name] = bytes.str();
  }
  return files;
}

TEST(TwoGamesScenario, ASecondGameOnTheFolderOfARunningOneRefusesAndTouchesNothing) {
  TempDir dir;
  ASSERT_EQ(RunScript(dir.path(), "set tutorial_step 15\nadvance 1\n").exitCode, 0);
  const auto savedPrefs = testing_support::StoredPrefs(dir.path());

  testing_support::ScriptResult second;
  std::map<std::string, std::string> before, after;
  auto first =
      testing_support::RunScriptAndSignal(dir.path(), "dump\nadvance 1000000\n", SIGTERM, {}, [&] {
        before = FilesBesideTheLog(dir.path());
        // Had this script been let in, it would have moved the stored step to 3, which the last
        // check would notice.
        second = RunScript(dir.path(), "set tutorial_step 3\nadvance 1\n");
        after = FilesBesideTheLog(dir.path());
      });

  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.err, "merge-idle: cannot open preference store " + dir.path() +
                            "/prefs.sqlite: it is in use by another running merge-idle\n");
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(after, before);
  EXPECT_EQ(first.exitCode, 0) << first.err;  // the first game ends as it would have
  EXPECT_EQ(testing_support::StoredPrefs(dir.path()).at("__tutorial_step"),
            savedPrefs.at("__tutorial_step"));
}

}  // namespace
