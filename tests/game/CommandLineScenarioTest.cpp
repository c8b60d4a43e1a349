/*
 * Runs the program with bad arguments or bad script lines and checks that it refuses them before
 * anything happens: exit code 2, one line of error, no output and an untouched data folder. A
 * table of cases feeds one parameterized test, which puts a fresh folder into the arguments and
 * matches part of the message. A separate test covers the opposite outcome, a log that cannot be
 * written, which gives a warning while the game still runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptRun.h"
#include "support/TestEngine.h"

using testing_support::TempDir;

namespace {

// A command line and script the program refuses before the game runs, with the one-line message
// it gives. "DIR" in an argument stands for a fresh data folder.
struct RefusedCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters and digits.
  const char* name;
  std::vector<std::string> args;
  const char* script;
  // Looked for as a substring of the error output, so a case may give just the telling part of a
  // long message.
  const char* message;
};
// GoogleTest finds this overload by argument type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

// Replaces an argument only when the whole of it is DIR. The list is taken by value, so the shared
// case keeps its placeholder.
std::vector<std::string> WithFolder(std::vector<std::string> args, const std::string& dir) {
  for (std::string& a : args)
    if (a == "DIR") a = dir;
  return args;
}

class RefusedRun : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRun, ExitsTwoWithOneLineAndLeavesTheFolderEmpty) {
  const RefusedCase& c = GetParam();
  TempDir dir;
  auto run = testing_support::RunProgram(WithFolder(c.args, dir.path()), c.script);
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

const std::vector<std::string> kScript{"--headless", "--data-dir", "DIR", "--script", "-"};

// Appends flags to a copy of the usual command line, so what is refused is the added flag and not
// the rest.
std::vector<std::string> ScriptAnd(std::vector<std::string> more) {
  std::vector<std::string> args = kScript;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// 30 days x 86400 s = 2592000 s. Shared by the cases whose SECONDS lie outside the range, whatever
// their FPS.
const char* kClockSeconds = "SECONDS must be a number from 0 to 2592000 (30 days)";

// Several cases sit just past a limit. 18446744073709551616 is 2^64, one more than the largest
// seed. 2592000 s is still an allowed time, but at 1000 FPS it makes 2592000000 frames, above
// 2147483647, so the product has its own message.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, RefusedRun,
    testing::Values(
        RefusedCase{"AdvanceForEver", kScript, "advance 1e12\n", "script line 1: "},
        RefusedCase{"AdvanceHuge", kScript, "dump\nadvance 1e300\n", "script line 2: "},
        RefusedCase{"AdvancePastTheFrameCount", kScript, "advance 2e17\n", kClockSeconds},
        RefusedCase{"AdvanceTooManyFrames", kScript, "advance 1e16 1000\n", kClockSeconds},
        RefusedCase{"AdvanceNegative", kScript, "advance -1\n", kClockSeconds},
        RefusedCase{"AdvanceMonthAtAThousandFps", kScript, "advance 2592000 1000\n",
                    "SECONDS x FPS must be at most 2147483647 frames"},
        RefusedCase{"AdvanceNoFps", kScript, "advance 1 0\n", "FPS must be a whole number"},
        RefusedCase{"ScriptIsAFolder",
                    {"--headless", "--data-dir", "DIR", "--script", "DIR"},
                    "",
                    "is a folder"},
        RefusedCase{"ScriptMissing",
                    {"--headless", "--data-dir", "DIR", "--script", "DIR/none"},
                    "",
                    "--script: cannot read"},
        RefusedCase{"EmptyDataDir",
                    {"--headless", "--data-dir", "", "--script", "-"},
                    "dump\n",
                    "--data-dir: the value is empty"},
        RefusedCase{"EmptyNow", ScriptAnd({"--now", ""}), "dump\n", "--now: the value is empty"},
        RefusedCase{"EmptyRemoteConfig", ScriptAnd({"--remote-config", ""}), "dump\n",
                    "--remote-config: the value is empty"},
        RefusedCase{"EmptyScript",
                    {"--headless", "--data-dir", "DIR", "--script", ""},
                    "",
                    "--script: the value is empty"},
        RefusedCase{"SeedPast64Bits", ScriptAnd({"--seed", "18446744073709551616"}), "dump\n",
                    "--seed: not a whole number from 0 to 18446744073709551615"},
        RefusedCase{"SeedNegative", ScriptAnd({"--seed", "-1"}), "dump\n", "--seed: not a whole"},
        RefusedCase{"InstalledAppsEmpty", ScriptAnd({"--installed-apps", ""}), "dump\n",
                    "--installed-apps: the value is empty"},
        RefusedCase{"InstalledAppsEmptyId", ScriptAnd({"--installed-apps", "com.a.b,,c.d"}),
                    "dump\n", "--installed-apps: not a comma-separated list of app ids"},
        RefusedCase{"InstalledAppsPath", ScriptAnd({"--installed-apps", "../x"}), "dump\n",
                    "--installed-apps: not a comma-separated list of app ids"},
        RefusedCase{"ConsentEmpty", ScriptAnd({"--consent", ""}), "dump\n",
                    "--consent: the value is empty"},
        RefusedCase{"ConsentHalf", ScriptAnd({"--consent", "ads=yes"}), "dump\n",
                    "--consent: not in the form ads=yes|no,analytics=yes|no: ads=yes"},
        RefusedCase{"ConsentTrue", ScriptAnd({"--consent", "ads=true,analytics=no"}), "dump\n",
                    "--consent: not in the form"},
        RefusedCase{"UnknownFlag", ScriptAnd({"--fast"}), "dump\n", "--fast"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineScenario, ALogThatIsAFolderWarnsAndTheGameRunsWithoutIt) {
  TempDir dir;
  // A folder under the log's name makes it impossible to open the log file for writing.
  std::filesystem::create_directory(dir.path() + "/merge-idle.log");
  auto run = testing_support::RunScript(dir.path(), "dump\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps.size(), 1u);
  EXPECT_NE(run.err.find("merge-idle: warning: cannot write the log " + dir.path() +
                         "/merge-idle.log (it is a folder); the game runs without a log file"),
            std::string::npos)
      << run.err;
  // The program must not remove the folder to make room for its log.
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/merge-idle.log"));
}

}  // namespace
