/*
 * Feeds the command-line parser tables of argument lists and checks the fields it fills in, or
 * that it returns no options at all. Each case goes through one helper that builds the argv, so a
 * case holds just what follows the program name. In the safe-area and report-server tables a case
 * also says whether the parser should refuse it, and the field is compared only when options came
 * back.
 */
#include "game/GameOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<GameOptions> Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "merge-idle");
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so they are taken after the insert, which moves
  // the strings. args is a by-value parameter and lives until the parser has returned.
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

TEST(GameOptionsTest, SafeArea) {
  struct Case {
    std::vector<std::string> args;
    std::optional<engine::ScreenInsets> insets;  // none: refused
  };
  const Case cases[] = {
      {{}, engine::ScreenInsets{}},
      {{"--safe-area", "0,88,0,34"}, engine::ScreenInsets{0, 88, 0, 34}},
      {{"--safe-area", "0,88"}, std::nullopt},
      {{"--safe-area", "-1,0,0,0"}, std::nullopt},
      {{"--safe-area", ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<GameOptions> options = Parse(c.args);
    // A mismatch has to end the test here, because *c.insets below is read on the strength of
    // options alone.
    ASSERT_EQ(options.has_value(), c.insets.has_value()) << testing::PrintToString(c.args);
    if (options) {
      EXPECT_EQ(options->safeAreaInsets, *c.insets);
    }
  }
}

TEST(GameOptionsTest, ReportServer) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
    // An accepted case may still expect nullopt: with no argument the field stays unset, whereas
    // "none" is kept as that very text.
    std::optional<std::string> reportServer;
  };
  const Case cases[] = {
      {{}, true, std::nullopt},
      {{"--report-server", "https://127.0.0.1:8443/"}, true, "https://127.0.0.1:8443/"},
      {{"--report-server", "http://example.test"}, true, "http://example.test"},
      {{"--report-server", "none"}, true, "none"},
      {{"--report-server", "ftp://example.test/"}, false, std::nullopt},
      {{"--report-server", "127.0.0.1:8443"}, false, std::nullopt},
      {{"--report-server", ""}, false, std::nullopt},
      {{"--ca-file", ""}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<GameOptions> options = Parse(c.args);
    ASSERT_EQ(options.has_value(), c.accepted) << testing::PrintToString(c.args);
    if (options) {
      EXPECT_EQ(options->reportServer, c.reportServer);
    }
  }
  // --offline takes no value: the argument after it is read as an option of its own, as caFile
  // shows.
  const std::optional<GameOptions> offline = Parse({"--offline", "--ca-file", "cert.pem"});
  ASSERT_TRUE(offline);
  EXPECT_TRUE(offline->offline);
  EXPECT_EQ(offline->caFile, "cert.pem");
}

}  // namespace
