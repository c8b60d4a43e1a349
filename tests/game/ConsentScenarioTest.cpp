/*
 * Follows the privacy choice from the unanswered question to its effect on ads and on analytics
 * events. Tests of a single launch drive a game in process and read its dump; those about stored
 * choices or the event log run the program on a temporary data folder, where one run leaves what
 * the next one reads. The last test plays a scripted history on a set clock and checks the logged
 * statistics against figures worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "InProcessGame.h"
#include "ScriptRun.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;
using testing_support::RunProgram;
using testing_support::RunScript;
using testing_support::TempDir;

// The events of the data folder's event log, through `merge-idle analytics`.
std::vector<json> Events(const std::string& dir, const std::vector<std::string>& filter = {}) {
  // The command exits with 1 when the log has no events, so this helper suits only tests that
  // expect some; the test of refused analytics calls RunProgram itself.
  std::vector<std::string> args{"--data-dir", dir, "analytics"};
  args.insert(args.end(), filter.begin(), filter.end());
  auto run = RunProgram(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.dumps;
}

// The value of a parameter of an event, or null.
json Param(const json& event, const std::string& name) {
  // Parameters are stored as an array of [name, value] pairs, not as an object, hence the search;
  // the first match wins.
  for (const json& p : event["params"])
    if (p[0] == name) return p[1];
  return nullptr;
}

TEST(ConsentScenario, UnansweredTheGamePlaysWithoutAdsAndTheEventsWaitThenTheCommandAnswers) {
  // The nullopt leaves the question open; a game made without arguments starts with both answers
  // yes, as the next test shows.
  testing_support::InProcessGame game("", std::nullopt);
  game.Play("advance 3\ntap place 1\nadvance 1\n");
  json dump = game.Dump();
  EXPECT_EQ(dump["consent"], json::parse(R"({"ads":null,"analytics":null})"));
  EXPECT_TRUE(dump["adUnits"].empty()) << "advertising stays off";
  EXPECT_GT(dump["analytics"]["queued"].get<int>(), 0);
  EXPECT_EQ(dump["analytics"]["sent"], 0);
  // Kept from before the answer, to compare with the number sent after it.
  const int queued = dump["analytics"]["queued"];

  game.Play("consent ads yes analytics no\nadvance 3\n");
  dump = game.Dump();
  EXPECT_EQ(dump["consent"], json::parse(R"({"ads":true,"analytics":false})"));
  EXPECT_FALSE(dump["adUnits"].empty());
  EXPECT_EQ(dump["analytics"]["queued"], 0);
  // The waiting events leave the queue by being sent, not dropped, even though this answer turns
  // usage analytics off.
  EXPECT_EQ(dump["analytics"]["sent"], queued);
  EXPECT_EQ(dump["analytics"]["usageAnalytics"], false);
  EXPECT_EQ(game.Try("consent ads yes analytics yes"), "the privacy question is not being asked");
  // The question is closed here too, yet the usage message comes back: the form of the command is
  // checked before whether an answer is awaited.
  EXPECT_EQ(game.Try("consent ads maybe analytics no"),
            "script line 1: usage: consent ads yes|no analytics yes|no");
}

TEST(ConsentScenario, ThePrivacyButtonOfTheSettingsAsksAgain) {
  testing_support::InProcessGame game;
  game.Play("advance 3\nset tutorial_step 15\nadvance 1\npress settings\npress settings:privacy\n");
  // Asking again does not clear the earlier choice, which stands until the new answer.
  EXPECT_EQ(game.Dump()["consent"], json::parse(R"({"ads":true,"analytics":true})"));
  // This command fails unless the question is being asked, so its success also shows that the
  // button opened it.
  game.Play("consent ads no analytics no\n");
  EXPECT_EQ(game.Dump()["consent"], json::parse(R"({"ads":false,"analytics":false})"));
}

TEST(ConsentScenario, TheChoiceIsKeptForTheNextLaunchUntilItIsReset) {
  TempDir dir;
  const std::string script = "advance 1\ndump\n";
  auto first = RunScript(dir.path(), script, {"--consent", "ads=no,analytics=yes"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // No consent flag this time, so the answer can only come from the data folder.
  auto second = RunScript(dir.path(), script);
  ASSERT_EQ(second.dumps.size(), 1u) << second.err;
  EXPECT_EQ(second.dumps[0]["consent"], json::parse(R"({"ads":false,"analytics":true})"));
  auto reset = RunScript(dir.path(), script, {"--reset-consent"});
  ASSERT_EQ(reset.dumps.size(), 1u) << reset.err;
  EXPECT_EQ(reset.dumps[0]["consent"], json::parse(R"({"ads":null,"analytics":null})"));
}

TEST(ConsentScenario, NothingIsLoggedWhileAnalyticsIsRefused) {
  TempDir dir;
  // The pause ends a session, which would log its statistics if analytics were allowed.
  auto run = RunScript(dir.path(), "advance 20\npause on\npause off\nadvance 1\n",
                       {"--consent", "ads=yes,analytics=no"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto events = RunProgram({"--data-dir", dir.path(), "analytics"});
  EXPECT_EQ(events.exitCode, 1);
  EXPECT_NE(events.err.find("no analytics events"), std::string::npos) << events.err;
}

// Two days of play three days apart, on a clock of the script's own: the statistics of the last
// session are the eleven figures of that history, read back from the event log.
TEST(ConsentScenario, TheSessionStatisticsOfAKnownHistoryAreLoggedWithTheTutorialSteps) {
  // The figures count calendar days, so the time zone is fixed to keep the day boundaries the same
  // on every machine.
  setenv("TZ", "UTC", 1);
  tzset();
  TempDir dir;
  const std::string script =
      "advance 60\npause on\n"               // day 1: one session of 60 s
      "clock +172800\npause off\n"           // two days later, a new session
      "advance 30\npause on\n"               // day 3: 30 s
      "clock +600\npause off\nadvance 90\n"  // ten minutes later, another one
      "quit\n";                              // day 3: 30 s and 90 s
  auto run = RunScript(dir.path(), script,
                       {"--now", "2026-03-01T10:00:00", "--consent", "ads=no,analytics=yes"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> sessions = Events(dir.path(), {"--name", "SessionStatistics"});
  // One event for each session ended, by the two pauses and by quit.
  ASSERT_EQ(sessions.size(), 3u);
  const json& last = sessions.back();
  // Today's average is (30 + 90) / 2 = 60 and the overall one (60 + 30 + 90) / 3 = 60. Three
  // sessions on two days of play give 1.5 per day. Days since the first count both ends, 1 to 3
  // March, which makes 3, with 2 March skipped. The last3 playtime of 120 is 30 + 90, without the
  // 60 s of day 1, and its average is 120 / 3 = 40.
  const std::pair<const char*, const char*> figures[] = {{"last_session_duration", "90.0"},
                                                         {"last_sessions_count", "2"},
                                                         {"sessions_duration_avg_today", "60.0"},
                                                         {"sessions_duration_avg_all", "60.0"},
                                                         {"sessions_per_day_avg", "1.5"},
                                                         {"days_since_first", "3"},
                                                         {"days_playing", "2"},
                                                         {"days_skipped", "1"},
                                                         {"last3_avg_session_duration", "40.0"},
                                                         {"last3_total_playtime", "120.0"},
                                                         {"last3_days_skipped", "1.0"}};
  // Eleven figures and two further parameters, one of them game_id, so adding a parameter to the
  // event means updating this test.
  ASSERT_EQ(last["params"].size(), 2 + std::size(figures));
  EXPECT_EQ(Param(last, "game_id"), "com.mergeidle.game");
  for (const auto& [name, value] : figures) EXPECT_EQ(Param(last, name), value) << name;
  EXPECT_EQ(last["time"].get<std::string>().substr(0, 10), "2026-03-03");

  // The cut falls between the days of play, leaving out the session of 1 March and keeping the two
  // of 3 March.
  const std::vector<json> later = Events(dir.path(), {"--since", "2026-03-02T00:00:00"});
  EXPECT_EQ(std::count_if(later.begin(), later.end(),
                          [](const json& e) { return e["name"] == "SessionStatistics"; }),
            2);
  const std::vector<json> statistics = Events(dir.path(), {"--name", "Statistics"});
  ASSERT_FALSE(statistics.empty());
  EXPECT_FALSE(Param(statistics.front(), "tutorial_step_reached").is_null());
}

}  // namespace
