#include "kit/net/CMDHelper.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "platform/engine/Log.h"
#include "support/net/TestFolder.h"

namespace {

using RVKit::CMDHelper;
using RVKit::CommandOptions;
using RVKit::ProgramResult;

struct VerbatimCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* printed;
};

class CMDHelperVerbatim : public testing::TestWithParam<VerbatimCase> {};

TEST_P(CMDHelperVerbatim, EchoPrintsTheArgumentsAsGiven) {
  const ProgramResult result = CMDHelper::RunCommand("/bin/echo", GetParam().arguments, {}, true);
  ASSERT_TRUE(result.started) << result.error;
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, std::string(GetParam().printed) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    NoShell, CMDHelperVerbatim,
    testing::Values(
        VerbatimCase{"Spaces", {"two words", "  padded  "}, "two words   padded  "},
        VerbatimCase{"Quotes", {"it's", "\"quoted\"", "'single'"}, "it's \"quoted\" 'single'"},
        VerbatimCase{
            "Substitutions", {"$(id)", "`id`", "${HOME}", "$HOME"}, "$(id) `id` ${HOME} $HOME"},
        VerbatimCase{"Separators", {"a;", "b", "&&", "c", "|", "d", ">", "e"}, "a; b && c | d > e"},
        VerbatimCase{"Globs", {"*", "?", "[a-z]"}, "* ? [a-z]"}, VerbatimCase{"Empty", {""}, ""}),
    [](const testing::TestParamInfo<VerbatimCase>& info) { return info.param.name; });

class CMDHelperTest : public testing::Test {
 protected:
  TestFolder folder{"cmdhelper"};
  engine::LogCapture log;
};

TEST_F(CMDHelperTest, ACommandInsideAnArgumentIsNotRun) {
  const std::filesystem::path marker = folder.path() / "ran";
  const ProgramResult result = CMDHelper::RunCommand(
      "/bin/echo", {"$(touch " + marker.string() + ")", "; touch " + marker.string()}, {}, true);
  ASSERT_TRUE(result.started) << result.error;
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(CMDHelperTest, LogsTheCommandLineThenCallsBackOnceItHasEnded) {
  int calls = 0;
  const ProgramResult result = CMDHelper::RunCommand(
      "/bin/echo", {"hello", "world"}, [&] { ++calls; }, false);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(result.output, "hello world\n");
  const std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "/bin/echo hello world");
  EXPECT_EQ(lines[1], "Callback1");
}

TEST_F(CMDHelperTest, RunsInTheGivenFolder) {
  CommandOptions options;
  options.workingDirectory = folder.path().string();
  const ProgramResult result = CMDHelper::RunCommand("/bin/pwd", {}, {}, true, options);
  EXPECT_EQ(result.output, std::filesystem::canonical(folder.path()).string() + "\n");
}

TEST_F(CMDHelperTest, AMissingProgramIsAnErrorWithoutCallback) {
  int calls = 0;
  const ProgramResult result = CMDHelper::RunCommand((folder.path() / "no-such-program").string(),
                                                     {"x"}, [&] { ++calls; }, true);
  EXPECT_FALSE(result.started);
  EXPECT_NE(result.error.find("No such file"), std::string::npos) << result.error;
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Contains("CMDHelper: "));
  EXPECT_FALSE(log.Contains("Callback1"));
}

TEST_F(CMDHelperTest, AMissingWorkingFolderIsAnError) {
  CommandOptions options;
  options.workingDirectory = (folder.path() / "gone").string();
  const ProgramResult result = CMDHelper::RunCommand("/bin/pwd", {}, {}, true, options);
  EXPECT_FALSE(result.started);
  EXPECT_NE(result.error.find("does not exist"), std::string::npos) << result.error;
}

TEST_F(CMDHelperTest, KeepsTheExitCode) {
  const ProgramResult result = CMDHelper::RunCommand("/bin/sh", {"-c", "exit 7"}, {}, true);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 7);
  EXPECT_FALSE(result.timedOut);
  EXPECT_TRUE(result.error.empty());
}

TEST_F(CMDHelperTest, KillsTheProgramAndWhatItStartedAtTheTimeout) {
  int calls = 0;
  CommandOptions options;
  options.timeout = std::chrono::milliseconds(200);
  const auto start = std::chrono::steady_clock::now();
  // The child shell's own child keeps the output open: it must be killed too.
  const ProgramResult result = CMDHelper::RunCommand(
      "/bin/sh", {"-c", "echo started; /bin/sleep 30; echo never"}, [&] { ++calls; }, true,
      options);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.signal, SIGKILL);
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_EQ(result.output, "started\n");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("did not end within 200 ms"));
}

TEST_F(CMDHelperTest, DrainsALargeOutputWhileWaiting) {
  const ProgramResult result =
      CMDHelper::RunCommand("/usr/bin/head", {"-c", "3000000", "/dev/zero"}, {}, true);
  ASSERT_TRUE(result.started) << result.error;
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output.size(), 3000000u);
}

}  // namespace
