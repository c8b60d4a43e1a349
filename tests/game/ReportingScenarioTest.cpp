/*
 * Plays merges in a headless game and checks three views of its reporting: the requests a local
 * server recorded, the sent, failed and pending counts in the dump, and the lines in the log. Each
 * test starts its server or listener before the game, because the game's options need the address.
 * A script makes the merges, and where a request should finish, AwaitReports runs before the
 * counts are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackReportServer.h"
#include "ReportingGame.h"
#include "platform/engine/Log.h"
#include "support/net/SilentListener.h"

namespace {

using nlohmann::json;
using testing_support::LoopbackReportServer;
using testing_support::ReportingGame;

constexpr char kRequestError[] = "Analytics [NetworkStatsSender]: = Request Error: ";

// The game sending its reports to `address`, trusting `caFile`, with eight items to merge.
std::function<void(GameOptions&)> ReportingTo(const std::string& address, const std::string& caFile,
                                              bool offline = false) {
  // Copies the arguments, as the returned function must not depend on references to the caller's
  // temporaries.
  return [=](GameOptions& options) {
    options.reportServer = address;
    options.caFile = caFile;
    options.offline = offline;
  };
}

// The request expected for a merge report. The id is read from the game's own dump, so the text
// fits whichever id this run has; the parameters must bring their own leading "&".
std::string Progress(const json& dump, const std::string& parameters) {
  return "/games/progress?game_id=com.mergeidle.game&gaid=" +
         dump["gaid"]["id"].get<std::string>() + parameters;
}

TEST(ReportingScenario, TheFirstMergeIsReportedAtOnceAndTheNextOnesAfterTheCooldown) {
  LoopbackReportServer server;
  ASSERT_TRUE(server.started());
  ReportingGame game(ReportingTo(server.baseAddress(), server.caFile()),
                     testing_support::SeedEightItems);
  ASSERT_TRUE(game.Play("advance 2.5\ndrag 0 1\nadvance 0.3\n"));
  ASSERT_TRUE(game.AwaitReports());
  const json dump = game.Dump();
  ASSERT_EQ(dump["gaid"]["set"], true);
  EXPECT_EQ(server.AwaitRequests(1),
            std::vector<std::string>{Progress(dump, "&score=1&is_new_record=True")});

  // Each merge leaves its result on the second place. Places 3, 5 and 7 reach grade 1, then 1 onto
  // 3 and 5 onto 7 make two items of grade 2, all in 1.5 s of game time.
  ASSERT_TRUE(
      game.Play("drag 2 3\nadvance 0.3\ndrag 4 5\nadvance 0.3\ndrag 6 7\nadvance 0.3\n"
                "drag 1 3\nadvance 0.3\ndrag 5 7\nadvance 0.3\n"));
  ASSERT_TRUE(game.AwaitReports());
  EXPECT_EQ(server.Requests().size(), 1u) << "five merges within the cooldown: kept";
  // The end of the cooldown sends nothing by itself; the next merge does. Its score of 6 is the
  // five kept merges plus this one, and place 7 ends at grade 3, made from all eight items (2 x 2
  // x 2).
  ASSERT_TRUE(game.Play("advance 11\ndrag 3 7\nadvance 0.3\n"));
  ASSERT_TRUE(game.AwaitReports());
  EXPECT_EQ(server.AwaitRequests(2),
            (std::vector<std::string>{Progress(dump, "&score=1&is_new_record=True"),
                                      Progress(dump, "&score=6&is_new_record=True")}));
  EXPECT_EQ(game.Dump()["reports"], json::parse(R"({"sent":2,"failed":0,"pending":0})"));
  EXPECT_EQ(game.Dump()["worlds"]["World1"]["places"][7]["item"], 3)
      << game.Dump()["worlds"]["World1"]["places"];
}

// One way for a report to fail. The flags are independent, so a case can break a single thing and
// leave the rest working.
struct FaultCase {
  const char* name;
  std::vector<std::string> serverOptions;
  bool stopServer;   // the server is down before the merge
  bool trustServer;  // the game is given the server's certificate
  bool offline;
  const char* error;        // what the error line says
  size_t requestsRecorded;  // what reached the server
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportingFaultScenario : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReportingFaultScenario, AFailedReportWritesTheErrorLineAndIsLost) {
  const FaultCase& c = GetParam();
  LoopbackReportServer server(c.serverOptions);
  ASSERT_TRUE(server.started());
  // Stopped only after it has started, so the game still gets a real address, one where nothing
  // answers any more.
  if (c.stopServer) server.Stop();
  // In place before the game is built, so that no line of the game comes too early to be counted.
  engine::LogCapture log;
  ReportingGame game(
      ReportingTo(server.baseAddress(), c.trustServer ? server.caFile() : "", c.offline),
      testing_support::SeedEightItems);
  ASSERT_TRUE(game.Play("advance 2.5\ndrag 0 1\nadvance 0.3\n"));
  ASSERT_TRUE(game.AwaitReports());
  EXPECT_EQ(game.Dump()["reports"], json::parse(R"({"sent":0,"failed":1,"pending":0})"));
  EXPECT_EQ(log.Count(kRequestError), 1);
  EXPECT_TRUE(log.Contains(std::string(kRequestError) + c.error)) << c.error;
  // Only the 500 answer expects a recorded request: there the request arrives and the reply makes
  // it fail. The other cases fail before a request gets that far.
  EXPECT_EQ(server.AwaitRequests(c.requestsRecorded).size(), c.requestsRecorded);
  // Waits out the cooldown so that a second merge makes a second report. A failed count of 3 would
  // mean the lost report had been sent again.
  ASSERT_TRUE(game.Play("advance 11\ndrag 2 3\nadvance 0.3\n"));
  ASSERT_TRUE(game.AwaitReports());
  EXPECT_EQ(game.Dump()["reports"]["failed"], 2) << "the next report is tried; the lost one is not";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportingFaultScenario,
    ::testing::Values(
        FaultCase{"ServerDown", {}, true, true, false, "Failed to connect", 0},
        FaultCase{"Status500", {"--status", "500"}, false, true, false, "HTTP status 500", 1},
        FaultCase{"UntrustedCertificate", {}, false, false, false, "SSL certificate problem", 0},
        FaultCase{"Offline", {}, false, true, true, "no network", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportingScenario, AServerThatNeverAnswersLeavesTheFramesRunningAndTheQuitClean) {
  testing_support::SilentListener silent;
  ASSERT_GT(silent.port(), 0);
  // Held by pointer so the test can destroy the game at a chosen moment, while the listener still
  // exists and the request is still open.
  auto game = std::make_unique<ReportingGame>(
      ReportingTo("http://127.0.0.1:" + std::to_string(silent.port()) + "/", ""),
      testing_support::SeedEightItems);
  // Two seconds of frames run with the request unanswered. AwaitReports is not used here, as it
  // would wait out its whole bound and return false.
  ASSERT_TRUE(game->Play("advance 2.5\ndrag 0 1\nadvance 2\n"));
  EXPECT_EQ(game->Dump()["reports"], json::parse(R"({"sent":0,"failed":0,"pending":1})"));
  EXPECT_EQ(game->Dump()["worlds"]["World1"]["places"][1]["item"], 1) << "the merge went through";
  ASSERT_TRUE(game->Play("quit\n"));
  game.reset();  // ends the request under way
}

TEST(ReportingScenario, NoAddressTurnsReportingOffWithOneLine) {
  engine::LogCapture log;
  ReportingGame game(ReportingTo("none", ""), testing_support::SeedEightItems);
  ASSERT_TRUE(game.Play("advance 2.5\ndrag 0 1\nadvance 0.3\n"));
  EXPECT_EQ(log.Count("Reporting server: no address set"), 1);
  // Pending is 0 straight after the merge, with no wait, so the report was not even queued.
  EXPECT_EQ(game.Dump()["reports"], json::parse(R"({"sent":0,"failed":0,"pending":0})"));
  EXPECT_EQ(log.Count("Send Request"), 0);
}

}  // namespace
