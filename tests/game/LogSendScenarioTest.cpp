/*
 * Plays finger-count sequences to the game and checks whether they save a copy of its log. The
 * right sequence puts the copy in the data folder and names it in a dialog; a wrong count leaves
 * no copy. The copy is also searched for ids that must not be in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScriptRun.h"
#include "platform/sdk/AtomicFile.h"
#include "support/TestEngine.h"

using testing_support::RunScript;
using testing_support::TempDir;

namespace {

std::string LogSendFileText(const std::string& path) {
  return engine::ReadWholeFile(path).value_or("");
}

TEST(LogSendScenario, TheHiddenGestureSavesTheLogWithoutTheAdvertisingIdAndSaysWhere) {
  TempDir dir;
  auto run = RunScript(dir.path(),
                       "advance 1\ntouches 4 0 2\ndump\ntouches 0 4 0 1 0 5\ndump\nanswer 0\n"
                       "advance 0.5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dumps[0]["logSender"]["running"], true);
  EXPECT_EQ(run.dumps[0]["logSender"]["lastCopy"], nullptr);
  // A null lastCopy would throw on this conversion, so the test fails here if no copy was saved.
  const std::string copy = run.dumps[1]["logSender"]["lastCopy"];
  EXPECT_EQ(std::filesystem::path(copy).parent_path(), std::filesystem::absolute(dir.path()));
  EXPECT_EQ(run.dumps[1]["dialog"]["text"], "The game's log was saved as " + copy);
  EXPECT_EQ(run.dumps[2]["dialog"], nullptr);

  const std::string text = LogSendFileText(copy);
  const std::string gaid = LogSendFileText(dir.path() + "/advertising_id").substr(0, 36);
  // A missing file reads as "", so the length is checked before the id is searched for.
  ASSERT_EQ(gaid.size(), 36u);
  EXPECT_NE(text.find("Log capture: the log service runs"), std::string::npos) << text;
  EXPECT_EQ(text.find(gaid), std::string::npos);
  EXPECT_EQ(text.find("pub-4718203956128843"), std::string::npos);
  EXPECT_NE(
      LogSendFileText(dir.path() + "/merge-idle.log").find("the captured log is saved as " + copy),
      std::string::npos);
}

TEST(LogSendScenario, AWrongFingerCountSavesNothing) {
  TempDir dir;
  // Differs from the saving sequence only in its third number, 3 for 2, and the step is back at 0
  // afterwards.
  auto run = RunScript(dir.path(), "advance 1\ntouches 4 0 3 0 4 0 1 0 5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps.at(0)["logSender"]["lastCopy"], nullptr);
  EXPECT_EQ(run.dumps.at(0)["logSender"]["step"], 0);
}

}  // namespace
