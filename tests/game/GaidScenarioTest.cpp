/*
 * Launches the game with a one-second script on a data folder and reads the "gaid" part of the
 * last dump. Two launches on one folder must agree, a launch on another folder must give a
 * different id, and --gaid-error must leave it unset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptRun.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

json GaidAfterASecond(const std::string& dir, const std::vector<std::string>& args = {}) {
  auto run = testing_support::RunScript(dir, "advance 1\ndump\n", args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // A failed EXPECT_EQ lets the function go on, so dumps may be empty here, and back() on an empty
  // vector is undefined.
  return run.dumps.empty() ? json() : run.dumps.back()["gaid"];
}

TEST(GaidScenario, TheIdentifierIsTheSameOnEveryLaunchOfAnInstallation) {
  testing_support::TempDir dir;
  const json first = GaidAfterASecond(dir.path());
  ASSERT_EQ(first["set"], true) << first;
  ASSERT_TRUE(first["id"].is_string()) << first;
  EXPECT_EQ(first["id"].get<std::string>().size(), 36u);
  EXPECT_EQ(GaidAfterASecond(dir.path()), first);

  testing_support::TempDir other;
  EXPECT_NE(GaidAfterASecond(other.path())["id"], first["id"]) << "another installation";
}

TEST(GaidScenario, ThePluginErrorSettingLeavesTheIdentifierUnknown) {
  testing_support::TempDir dir;
  EXPECT_EQ(GaidAfterASecond(dir.path(), {"--gaid-error"}),
            json::parse(R"({"set":false,"id":null})"));
}

}  // namespace
