/*
 * Checks that ParseCommandLine splits the value of --installed-apps at the comma, keeps the order,
 * and gives an empty list without the argument.
 */
#include "game/GameOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<GameOptions> Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "merge-idle");
  std::vector<char*> argv;
  // argv points into the strings of args, so the program name has to be inserted before this loop:
  // growing args later could move them.
  for (std::string& a : args) argv.push_back(a.data());
  int exitCode = 0;
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), &exitCode);
}

TEST(GameOptionsTest, InstalledApps) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> apps;
  };
  const Case cases[] = {
      {{}, {}},
      {{"--installed-apps", "com.merrowin.app"}, {"com.merrowin.app"}},
      {{"--installed-apps", "com.quillhaven.tallowreach,com.merrowin.app"},
       {"com.quillhaven.tallowreach", "com.merrowin.app"}},
  };
  for (const Case& c : cases) {
    std::optional<GameOptions> options = Parse(c.args);
    ASSERT_TRUE(options) << testing::PrintToString(c.args);
    EXPECT_EQ(options->installedApps, c.apps);
  }
}

}  // namespace
