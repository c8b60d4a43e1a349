/*
 * Checks how the static log folds repeated warnings and errors in its file while its sinks still
 * get them all. The first occurrence is written at once, later ones are counted, and a report
 * writes the counts and clears them. The log is shared by the whole process, so the fixture
 * flushes old counts before it attaches a file.
 */
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace engine {
namespace {

std::vector<std::string> FileLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The log written to a file of its own; what came before the test is reported and forgotten.
class LogTest : public testing::Test {
 protected:
  LogTest() {
    // Must come before SetFile, or counts left by earlier tests would be written into this test's
    // file.
    Log::ReportRepeats();
    EXPECT_TRUE(Log::SetFile(path));
  }
  ~LogTest() override { Log::SetFile(""); }

  testing_support::TempDir dir;
  const std::string path = dir.path() + "/merge-idle.log";
};

TEST_F(LogTest, ARepeatedWarningIsWrittenOnceAndCountedWhenReported) {
  LogCapture capture;
  for (int i = 0; i < 1000; ++i) {
    Log::Warning("clock out of range");
    Log::Error("no store");
  }
  Log::Warning("another warning");
  Log::ReportRepeats();
  // Of 1000 calls one is written and 999 are counted. The reports follow the order of first
  // appearance, and "another warning", seen once, gets none.
  EXPECT_EQ(FileLines(path), (std::vector<std::string>{
                                 "[W] clock out of range",
                                 "[E] no store",
                                 "[W] another warning",
                                 "[W] repeated 999 more times: clock out of range",
                                 "[E] repeated 999 more times: no store",
                             }));
  // The 1000 calls plus the report line, which contains the same text.
  EXPECT_EQ(capture.Count("clock out of range"), 1001);  // sinks see every line
}

TEST_F(LogTest, InformationIsNeverFoldedAndAReportStartsTheCountAgain) {
  Log::Info("tick");
  Log::Info("tick");
  Log::Warning("late");
  // "late" was seen once, so nothing is reported, but it is forgotten: the next "late" is written
  // in full and the one after it is counted.
  Log::ReportRepeats();
  Log::Warning("late");
  Log::Warning("late");
  Log::ReportRepeats();
  EXPECT_EQ(FileLines(path),
            (std::vector<std::string>{"[I] tick", "[I] tick", "[W] late", "[W] late",
                                      "[W] repeated 1 more time: late"}));
}

TEST_F(LogTest, AFileThatCannotBeWrittenIsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(Log::SetFile(dir.path(), &error));
  EXPECT_EQ(error, "it is a folder");
  Log::Warning("no file now");  // and nothing fails
}

}  // namespace
}  // namespace engine
