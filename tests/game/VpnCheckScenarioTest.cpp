/*
 * Runs the game against a loopback server to check how the start-up VPN check decides between
 * letting the player in and showing a message. A table of cases varies the server's answer, its
 * reachability and its certificate, and compares the outcome, the dialog and the requests
 * received. Separate scenarios cover a phone without a VPN app, the retry, a focus change, the
 * dismissal and the shipped data files. Two clocks are at work: the game's time moves by scripted
 * advances, while the server answers in real time, so AwaitVpnOutcome polls between the two.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "LoopbackReportServer.h"
#include "ReportingGame.h"
#include "ScriptRun.h"
#include "platform/sdk/PackageManager.h"
#include "services/VpnCheckerController.h"
#include "services/VpnPackageList.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;
using testing_support::LoopbackReportServer;
using testing_support::ReportingGame;

constexpr char kVpnApp[] = "com.nordvpn.android";
// This bound is real time; it ends the polling when no outcome appears, and the caller's
// comparison then fails on the last dump.
constexpr std::chrono::seconds kVpnAnswerBound{10};
// The answer of a slow server comes this long after the request: long after the game, driven by
// its frames, has counted its own 10 s.
constexpr char kSlowServerMs[] = "3000";

enum class VpnServer { Up, Down, Untrusted };

// The game on a phone with a VPN app (or none), asking `server`.
std::function<void(GameOptions&)> CheckingWith(const LoopbackReportServer& server,
                                               std::vector<std::string> apps, VpnServer state,
                                               bool offline) {
  // The server is captured by reference, so it has to be alive when the game calls this; the other
  // values are copied.
  return [&server, apps, state, offline](GameOptions& options) {
    options.vpnCheck = true;
    options.installedApps = apps;
    options.reportServer = server.baseAddress();
    // The untrusted case leaves out the server's own CA file, and its row expects the refusal
    // dialog and no request on the server.
    options.caFile = state == VpnServer::Untrusted ? "" : server.caFile();
    options.offline = offline;
  };
}

void AllowOnServer(const LoopbackReportServer& server, const std::string& gaid) {
  // Opening the stream this way truncates the file, so the list holds just this id afterwards.
  std::ofstream(server.serverFolder() / "allowed-gaids.txt") << gaid << "\n";
}

std::string CheckRequest(const std::string& gaid) {
  return "/c/s?package=com.mergeidle.game&gaid=" + gaid;
}

// Frames of a millisecond until the check has passed or shows a message (a bounded wait for the
// server); the game's clock moves far less than the check's timeout meanwhile.
json AwaitVpnOutcome(ReportingGame& game) {
  const auto until = std::chrono::steady_clock::now() + kVpnAnswerBound;
  for (;;) {
    const json vpn = game.Dump()["vpn"];
    // The dump is taken before the deadline is looked at, so an outcome that is already there is
    // returned without waiting.
    if (vpn["passed"] == true || !vpn["message"].is_null() ||
        std::chrono::steady_clock::now() >= until)
      return vpn;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // One frame at 1000 frames per second adds 1 ms of game time for at least 2 ms of real time.
    // In 10 s that is at most 5000 rounds, or 5 s of game time, which stays below the game's own
    // 10 s timeout.
    if (!game.Play("advance 0.001 1000\n")) return vpn;
  }
}

json VpnDump(bool passed, const char* message) {
  // A missing message becomes JSON null, which keeps "no message yet" distinct from an empty text
  // in the comparisons.
  return {{"passed", passed}, {"message", message ? json(message) : json()}};
}

json VpnDialog(const char* title, const char* text, const char* button) {
  return {{"title", title}, {"text", text}, {"buttons", {button}}, {"kind", "alert"}};
}

struct VpnCase {
  const char* name;
  std::vector<std::string> serverOptions;
  VpnServer server = VpnServer::Up;
  bool allowed = false;  // the player's advertising id is on the server's allow list
  bool offline = false;
  bool slow = false;
  json dialog;  // the message shown; null when the check passes
};

// It must stand above kVpnCases: objects in one source file are initialized in order of
// definition, and the table copies this value.
const json kVpnMessage = VpnDialog("Warning", VpnCheckerController::_MSG_TEXT, "Try Again");

// Fields left out keep the defaults of VpnCase. The failing rows other than "Refused" set allowed,
// so the player's id cannot be the reason for their message; the fault named by the row is.
const VpnCase kVpnCases[] = {
    {.name = "Allowed", .allowed = true},
    {.name = "Refused", .dialog = kVpnMessage},
    {.name = "ServerError",
     .serverOptions = {"--status", "503"},
     .allowed = true,
     .dialog = kVpnMessage},
    {.name = "Garbage", .serverOptions = {"--garbage"}, .allowed = true, .dialog = kVpnMessage},
    {.name = "ServerDown", .server = VpnServer::Down, .allowed = true, .dialog = kVpnMessage},
    {.name = "UntrustedCertificate",
     .server = VpnServer::Untrusted,
     .allowed = true,
     .dialog = kVpnMessage},
    {.name = "Offline",
     .allowed = true,
     .offline = true,
     .dialog = VpnDialog(" ", VpnCheckerController::_MSG_NO_INTERNET_TEXT, "Ok")},
    {.name = "Slow",
     .serverOptions = {"--delay-ms", kSlowServerMs},
     .allowed = true,
     .slow = true,
     .dialog = VpnDialog("", VpnCheckerController::message_timeout, "Ok")},
};

class VpnCaseTest : public ::testing::TestWithParam<VpnCase> {};

TEST_P(VpnCaseTest, AVpnAppIsLetThroughOnlyWhenTheServerSaysSo) {
  const VpnCase& c = GetParam();
  LoopbackReportServer server(c.serverOptions);
  ASSERT_TRUE(server.started());
  // Stopping a server that had started leaves the game a well-formed address at which nothing
  // answers.
  if (c.server == VpnServer::Down) server.Stop();
  ReportingGame game(CheckingWith(server, {kVpnApp}, c.server, c.offline));
  ASSERT_TRUE(game.Play("advance 1\n"));
  const std::string gaid = game.Dump()["gaid"]["id"].get<std::string>();
  // The id can be read after 1 s, and the check comes at 2 s, so the allow list is in place before
  // the server is asked.
  if (c.allowed) AllowOnServer(server, gaid);
  ASSERT_TRUE(game.Play("advance 1.1\n"));  // the check at 2 s asks the server
  if (c.slow) {
    // The clock goes from 2.1 s to 12.6 s, past the 10 s timeout that began at 2 s, while the
    // server is still holding its answer back for 3 s of real time.
    ASSERT_TRUE(game.Play("advance 10.5\n"));
  }
  const json vpn = AwaitVpnOutcome(game);
  ASSERT_TRUE(game.Play("advance 0.1\n"));
  const json dump = game.Dump();
  if (c.dialog.is_null()) {
    EXPECT_EQ(vpn, VpnDump(true, nullptr));
    EXPECT_TRUE(dump["dialog"].is_null()) << dump["dialog"];
  } else {
    EXPECT_EQ(vpn, VpnDump(false, c.dialog["text"].get<std::string>().c_str()));
    EXPECT_EQ(dump["dialog"], c.dialog);
  }
  // A request counts even when its answer is an error, garbage or late, so these rows expect
  // exactly one. Offline, stopped and untrusted servers must have received none.
  if (c.server == VpnServer::Up && !c.offline)
    EXPECT_EQ(server.AwaitRequests(1), std::vector<std::string>{CheckRequest(gaid)});
  else
    EXPECT_TRUE(server.Requests().empty());
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, VpnCaseTest, ::testing::ValuesIn(kVpnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VpnCheckScenario, WithoutAVpnAppTheLayerHoldsTheTapsForTwoSecondsAndNothingIsAsked) {
  LoopbackReportServer server;
  ASSERT_TRUE(server.started());
  ReportingGame game(CheckingWith(server, {"com.example.notes"}, VpnServer::Up, false));
  ASSERT_TRUE(game.Play("advance 1.9\n"));
  EXPECT_EQ(game.Dump()["vpn"], VpnDump(false, nullptr));
  // The error names the covering object, which shows that the press failed because of the layer
  // and not because the button was missing.
  EXPECT_NE(game.Try("press tutorial:next").find("'Image'"), std::string::npos)
      << "the layer takes the tap";
  // This brings the clock from 1.9 s to 2.1 s, across the 2 s at which the check is made.
  ASSERT_TRUE(game.Play("advance 0.2\n"));
  EXPECT_EQ(game.Dump()["vpn"], VpnDump(true, nullptr));
  EXPECT_EQ(game.Try("press tutorial:next"), "");
  EXPECT_TRUE(server.Requests().empty());
}

TEST(VpnCheckScenario, TryAgainAsksTheServerAgainAndAFocusChangeAsksOnceMore) {
  LoopbackReportServer server;
  ASSERT_TRUE(server.started());
  ReportingGame game(CheckingWith(server, {kVpnApp}, VpnServer::Up, false));
  ASSERT_TRUE(game.Play("advance 2.1\n"));
  ASSERT_EQ(AwaitVpnOutcome(game), VpnDump(false, VpnCheckerController::_MSG_TEXT));
  const std::string gaid = game.Dump()["gaid"]["id"].get<std::string>();
  // The id is allowed between the two attempts, so the same player is refused first and let
  // through on the retry.
  AllowOnServer(server, gaid);
  ASSERT_TRUE(game.Play("answer 0\nadvance 0.4\n"));
  EXPECT_EQ(server.Requests().size(), 1u) << "the retry waits 0.5 s";
  // Together with the 0.4 s above this makes 0.6 s, past the retry's wait of 0.5 s.
  ASSERT_TRUE(game.Play("advance 0.2\n"));
  EXPECT_EQ(AwaitVpnOutcome(game), VpnDump(true, nullptr));

  ASSERT_TRUE(game.Play("focus off\nadvance 1\nfocus on\n"));
  EXPECT_EQ(game.Dump()["vpn"], VpnDump(false, nullptr)) << "the layer is back at once";
  EXPECT_EQ(AwaitVpnOutcome(game), VpnDump(true, nullptr));
  // The three identical requests are the first check, the retry and the check after the focus came
  // back.
  EXPECT_EQ(server.AwaitRequests(3), std::vector<std::string>(3, CheckRequest(gaid)));
}

TEST(VpnCheckScenario, DismissingTheVpnMessageEndsTheGame) {
  testing_support::TempDir dir;
  const auto run =
      testing_support::RunProgram({"--headless", "--data-dir", dir.path(), "--script", "-",
                                   "--installed-apps", kVpnApp, "--report-server", "none"},
                                  "advance 2.5\ndump\nanswer dismiss\ndump\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The script asks for two dumps, one on each side of the dismissal, so a single dump shows that
  // the program ended before the second.
  ASSERT_EQ(run.dumps.size(), 1u) << "the game quit at the dismissal: " << run.out;
  EXPECT_EQ(run.dumps[0]["vpn"], VpnDump(false, VpnCheckerController::_MSG_TEXT));
}

TEST(VpnCheckScenario, TheShippedDemoWaitsForTheCheckAndPlaysToItsEnd) {
  testing_support::TempDir dir;
  const auto run = testing_support::RunProgram(
      {"--headless", "--data-dir", dir.path(), "--script",
       std::string(build_settings::kSourceDataDir) + "/demo.script", "--report-server", "none"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.dumps.empty());
  // The first dump is the one checked, so the demo must have waited for the check before it dumps
  // anything.
  EXPECT_EQ(run.dumps.front()["vpn"], VpnDump(true, nullptr));
}

TEST(VpnCheckScenario, TheShippedListNamesValidAppIdsOnce) {
  const auto shipped = ReadVpnPackageList(std::string(build_settings::kSourceDataDir) + "/vpnList");
  ASSERT_TRUE(shipped);
  EXPECT_GE(shipped->size(), 10u);
  for (size_t i = 0; i < shipped->size(); ++i) {
    // Each id is checked for its form and then compared with the ones before it, which covers
    // every pair once.
    EXPECT_TRUE(engine::PackageManager::IsValidAppId((*shipped)[i])) << (*shipped)[i];
    for (size_t j = 0; j < i; ++j) EXPECT_NE((*shipped)[i], (*shipped)[j]);
  }
}

}  // namespace
