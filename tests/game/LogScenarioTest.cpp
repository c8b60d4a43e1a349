#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ScriptRun.h"
#include "support/TestEngine.h"

using testing_support::RunScript;
using testing_support::TempDir;

namespace {

std::vector<std::string> LinesWith(const std::string& path, const std::string& text) {
  std::vector<std::string> found;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

// The clock at the end of the calendar warns on every frame; a day of frames is one line.
TEST(LogScenario, AWarningOnEveryFrameIsWrittenOnceAndCountedAtQuit) {
  TempDir dir;
  auto run = RunScript(dir.path(), "clock +1e300\nadvance 86400 10\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(LinesWith(dir.path() + "/merge-idle.log", "DateTime out of range"),
            (std::vector<std::string>{
                "[W] DateTime out of range: result clamped",
                "[W] repeated 864000 more times: DateTime out of range: result clamped"}));
}

}  // namespace
