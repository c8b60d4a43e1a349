/*
 * Launches the game with different remote-configuration sources and checks that the services come
 * up every time, while the values count as updated just for a good document. Each case makes its
 * source when its test runs; the outcome is read from two dumps and the log. A bad source does not
 * fail the run, whose exit code stays 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptRun.h"
#include "support/TestEngine.h"

using testing_support::TempDir;

namespace {

// A launch with a remote-configuration source, and what its first dump says of it.
struct LaunchCase {
  const char* name;
  // The --remote-config value, given a folder for files; empty for the shipped default.
  std::function<std::string(const std::string& folder)> source;
  // When false, the log must also hold the fetch failure; when true, it must not.
  bool updated;
};
void PrintTo(const LaunchCase& c, std::ostream* os) {
  *os << c.name;
}

std::string WriteDocument(const std::string& folder, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // game opens the file.
  std::ofstream(folder + "/remote.json") << text;
  return folder + "/remote.json";
}

std::string ReadLog(const std::string& dataDir) {
  std::stringstream text;
  text << std::ifstream(dataDir + "/merge-idle.log").rdbuf();
  return text.str();
}

class RemoteConfigLaunch : public testing::TestWithParam<LaunchCase> {};

TEST_P(RemoteConfigLaunch, TheServicesAreReadyAndTheValuesLoadOnlyFromAGoodDocument) {
  TempDir data, files;
  std::vector<std::string> args;
  // An empty source adds no option at all, which is how the shipped default gets tested.
  if (std::string source = GetParam().source(files.path()); !source.empty())
    args = {"--remote-config", source};
  auto run = testing_support::RunScript(data.path(), "dump\nadvance 5\ndump\n", args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  const nlohmann::json expected = {{"initialized", true}, {"updated", GetParam().updated}};
  // The outcome is already settled in the first dump and must be unchanged five seconds later.
  EXPECT_EQ(run.dumps[0]["remoteConfig"], expected);
  EXPECT_EQ(run.dumps[1]["remoteConfig"], expected);
  const std::string log = ReadLog(data.path());
  const bool failed = log.find("Fetch failed for unknown reason") != std::string::npos;
  EXPECT_EQ(failed, !GetParam().updated) << log;
}

// GoodFile and NumberValue differ only in the quotes around 45: a value that is not a string makes
// the document count as failed.
INSTANTIATE_TEST_SUITE_P(
    Sources, RemoteConfigLaunch,
    testing::Values(
        LaunchCase{"ShippedDocument", [](auto&) { return std::string(); }, true},
        LaunchCase{"None", [](auto&) { return std::string("none"); }, false},
        LaunchCase{"GoodFile",
                   [](auto& dir) { return WriteDocument(dir, R"({"inter_delay": "45"})"); }, true},
        LaunchCase{"NumberValue",
                   [](auto& dir) { return WriteDocument(dir, R"({"inter_delay": 45})"); }, false},
        LaunchCase{"MissingFile", [](auto& dir) { return dir + "/absent.json"; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
