/*
 * Checks that logged analytics events end up as JSON lines in a file and that the reader prints
 * them back through a filter. The service is a shared instance, so the fixture opens it on a file
 * in its own folder before each test. Events go in through LogEvent, and Print reads the same path
 * back for parsing. The time comes from the test clock, so timestamps can be compared exactly.
 */
#include "platform/sdk/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/analytics/AnalyticsLogReader.h"
#include "support/TestEngine.h"

namespace {

using analytics::AnalyticsService;

class AnalyticsServiceTest : public testing_support::EngineTest {
 protected:
  AnalyticsServiceTest() { service.Open(path); }
  ~AnalyticsServiceTest() override { service.Open(""); }

  std::string Print(const analytics::EventFilter& filter) {
    std::ostringstream out;
    analytics::PrintEvents(path, filter, out);
    return out.str();
  }

  // The order of these members matters: path is built from dir, and both exist before the
  // constructor body passes path to Open.
  testing_support::TempDir dir;
  std::string path = dir.path() + "/analytics.jsonl";
  AnalyticsService& service = AnalyticsService::Instance();
};

TEST_F(AnalyticsServiceTest, EachEventIsOneJsonLineWithItsTimeNameAndOrderedParameters) {
  service.LogEvent("Statistics", {{"item_id", int64_t{0}}, {"tutorial_step_reached", "2"}});
  const nlohmann::json line = nlohmann::json::parse(Print({}));
  EXPECT_EQ(line["time"], "2026-01-01T12:00:00.0000000Z");
  EXPECT_EQ(line["name"], "Statistics");
  // Parameters are an array of pairs, not an object, which keeps their order. The integer stays a
  // number and "2" stays a string.
  EXPECT_EQ(line["params"],
            nlohmann::json::parse(R"([["item_id",0],["tutorial_step_reached","2"]])"));
  EXPECT_EQ(service.sent(), 1u);
}

TEST_F(AnalyticsServiceTest, NothingIsWrittenWhileCollectionIsOff) {
  service.SetAnalyticsCollectionEnabled(false);
  service.LogEvent("Statistics", {});
  // The fixture has already opened this path, so opening alone creates no file.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(service.sent(), 0u);
  EXPECT_EQ(service.dropped(), 1u);
}

TEST_F(AnalyticsServiceTest, AnUnwritableLogIsWarnedAboutOnceAndTheEventsGoOn) {
  service.Open(dir.path() + "/missing/analytics.jsonl");
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) service.LogEvent("Statistics", {});
  EXPECT_EQ(log.Count("cannot write the event log"), 1);
  // sent counts events the service accepted, even when none of them reached the file.
  EXPECT_EQ(service.sent(), 3u);
}

TEST_F(AnalyticsServiceTest, ThePrintedEventsFollowTheFilterOldestFirst) {
  // The ".1" neighbour holds the older part of the log, so its event has to be printed first. Its
  // second line is not JSON and must be skipped without ending the read.
  std::ofstream(path + ".1") << R"({"time":"2026-01-01T10:00:00.0000000Z","name":"A","params":[]})"
                             << "\n[W] not an event\n";
  service.LogEvent("B", {});
  clock->Advance(engine::TimeSpan::FromHours(1));
  service.LogEvent("A", {});
  struct Case {
    analytics::EventFilter filter;
    std::vector<std::string> names;
  };
  // The events lie at 10:00 (A), 12:00 (B) and 13:00 (A). A since of 12:00 keeps B, so the bound
  // is inclusive; 12:30 together with the name B leaves nothing, because both conditions must
  // hold.
  const Case cases[] = {
      {{}, {"A", "B", "A"}},
      {{.name = "A"}, {"A", "A"}},
      {{.since = engine::DateTime::FromCivil(2026, 1, 1, 12)}, {"B", "A"}},
      {{.since = engine::DateTime::FromCivil(2026, 1, 1, 12, 30), .name = "B"}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    std::istringstream lines(Print(c.filter));
    for (std::string line; std::getline(lines, line);)
      names.push_back(nlohmann::json::parse(line)["name"]);
    EXPECT_EQ(names, c.names);
  }
}

}  // namespace
