/*
 * Drives a headless-style scripted game against a loopback report server and follows one social
 * login from offer to report. The remote configuration turns the button on, a cancelled dialog
 * must leave the state as it was, and an accepted one must raise the login count, hide the button
 * and send one report. The game state is read from JSON dumps, while the report is checked from
 * the request the server received.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LoopbackReportServer.h"
#include "ReportingGame.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// A remote configuration that enables the social-login button.
std::string EnablingRemoteConfig(const testing_support::TempDir& dir) {
  const std::string path = dir.path() + "/remote-config.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // path is handed to the game.
  std::ofstream(path) << R"({"facebook_login_button_enable": true})";
  return path;
}

TEST(SocialLoginScenario, ASuccessfulLoginIsReportedOnceAndHidesTheButtonForGood) {
  testing_support::LoopbackReportServer server;
  ASSERT_TRUE(server.started());
  testing_support::TempDir dir;
  const std::string remote = EnablingRemoteConfig(dir);
  // Declared after the server and the folder, so the game is destroyed before either of them.
  testing_support::ReportingGame game(
      [&](GameOptions& options) {
        options.reportServer = server.baseAddress();
        options.caFile = server.caFile();
        options.remoteConfig = remote;
      },
      testing_support::SeedEightItems);
  ASSERT_TRUE(game.Play("advance 2.5\n"));
  EXPECT_EQ(game.Dump()["socialLogin"],
            json::parse(R"({"shown":true,"loginsCount":0,"dialogOpen":false,"activations":1})"));

  ASSERT_TRUE(game.Play("press social:login\nadvance 0.1\n"));
  EXPECT_EQ(game.Dump()["socialLogin"]["dialogOpen"], true);
  ASSERT_TRUE(game.Play("social cancel\nadvance 0.1\n"));
  EXPECT_EQ(game.Dump()["socialLogin"],
            json::parse(R"({"shown":true,"loginsCount":0,"dialogOpen":false,"activations":1})"))
      << "a cancelled login changes nothing";

  ASSERT_TRUE(game.Play("press social:login\nsocial accept\nadvance 0.1\n"));
  ASSERT_TRUE(game.AwaitReports());
  // One dump serves the checks below, so the advertising id in the expected request belongs to the
  // same state as the counters.
  const json dump = game.Dump();
  EXPECT_EQ(dump["socialLogin"],
            json::parse(R"({"shown":false,"loginsCount":1,"dialogOpen":false,"activations":1})"));
  EXPECT_EQ(server.AwaitRequests(1),
            std::vector<std::string>{"/games/progress?game_id=com.mergeidle.game&gaid=" +
                                     dump["gaid"]["id"].get<std::string>() +
                                     "&type=fb_login&is_new_record=True"});
  EXPECT_EQ(dump["reports"], json::parse(R"({"sent":1,"failed":0,"pending":0})"));
  EXPECT_NE(game.Try("press social:login"), "") << "the hidden button cannot be pressed";
}

}  // namespace
