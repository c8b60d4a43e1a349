/*
 * Tests the queue that holds analytics events until the player has answered the consent question.
 * Two services built on the same base are compared: FirebaseLogger, set here to respect the
 * consent, and RecordingService, which stores what it sends in a vector. The logger passes its
 * events to the shared AnalyticsService, so the queue length together with the sent and dropped
 * counts tells where an event ended up.
 */
#include "services/GdprDependAnalyticsService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ConsentFixture.h"
#include "services/FirebaseLogger.h"

namespace {

// A service that keeps what it sends.
class RecordingService : public GdprDependAnalyticsService<RecordingService, int> {
 public:
  RecordingService() { _name = "Recording"; }
  std::vector<int> sentValues;
  int initializations = 0;

 protected:
  void OnInitialization() override { ++initializations; }
  void SendEvent(const std::string&, const int& value) override { sentValues.push_back(value); }
};

class GdprDependAnalyticsServiceTest : public services_testing::ConsentFixture {
 protected:
  GdprDependAnalyticsServiceTest() {
    gdpr = Add<GDPRConsent>("GDPRConsent");
    engine::GameObject* object = engine.CreateGameObject("FirebaseLogger");
    // Kept inactive until both flags are set, so that the logger wakes with them in place.
    object->SetActive(false);
    logger = object->AddComponent<FirebaseLogger>();
    // RecordingService keeps its default for this flag and sends without waiting for an answer.
    logger->isIgnoreConsent = false;
    logger->isDependencyResolve = false;
    object->SetActive(true);
    recording = Add<RecordingService>("Recording");
    Frame();
  }

  GDPRConsent* gdpr;
  FirebaseLogger* logger;
  RecordingService* recording;
  analytics::AnalyticsService& service = analytics::AnalyticsService::Instance();
};

TEST_F(GdprDependAnalyticsServiceTest, EventsQueuedBeforeConsentLeaveOnePerFrameInOrder) {
  for (int i = 0; i < 3; ++i)
    FirebaseLogger::SubmitCustomStats({{"n", std::to_string(i)}}, "Statistics");
  // Many frames pass without an answer, which shows that time alone does not release the queue.
  Advance(1);
  EXPECT_EQ(logger->queued(), 3u);
  EXPECT_EQ(service.sent(), 0u);
  gdpr->submitUserConsentAnalytics("true");
  for (uint64_t expected = 1; expected <= 3; ++expected) {
    Frame();
    EXPECT_EQ(service.sent(), expected);
  }
  EXPECT_EQ(logger->queued(), 0u);
  EXPECT_EQ(logger->sent(), 3u);
  FirebaseLogger::SubmitCustomStats({}, "Statistics");
  EXPECT_EQ(service.sent(), 4u) << "with consent an event leaves at once";
}

TEST_F(GdprDependAnalyticsServiceTest, ARefusalDropsTheEventsOfTheAnalyticsServiceOnly) {
  FirebaseLogger::SubmitCustomStats({}, "Statistics");
  recording->LogEvent(7);
  EXPECT_EQ(recording->sentValues, std::vector<int>{7}) << "it ignores the consent";
  EXPECT_EQ(recording->initializations, 1);
  gdpr->submitUserConsentAnalytics("false");
  FirebaseLogger::SubmitCustomStats({}, "Statistics");
  recording->LogEvent(8);
  Advance(0.5f);
  EXPECT_EQ(logger->queued(), 0u) << "the queue drains on any answer";
  EXPECT_EQ(service.sent(), 0u);
  // The refusal is applied by the analytics service, not by the queue: the event queued before the
  // answer and the one logged after it both reach the service and are dropped there, which makes
  // two.
  EXPECT_EQ(service.dropped(), 2u);
  EXPECT_EQ(recording->sentValues, (std::vector<int>{7, 8}));
  EXPECT_EQ(log.Count("Analytics [FirebaseLogger]: Initialization..."), 1);
}

TEST_F(GdprDependAnalyticsServiceTest, AFullQueueDropsTheOldestWithOneWarning) {
  // Five events more than fit, so the first five are pushed out, with one warning and not five.
  const int total = static_cast<int>(FirebaseLogger::kQueueBound) + 5;
  for (int i = 0; i < total; ++i)
    FirebaseLogger::SubmitCustomStats({{"n", std::to_string(i)}}, "Statistics");
  EXPECT_EQ(logger->queued(), FirebaseLogger::kQueueBound);
  EXPECT_EQ(log.Count("the oldest are dropped"), 1);
  gdpr->submitUserConsentAnalytics("true");
  // One event leaves per frame, so `total` frames at 60 per second empty the queue, with half a
  // second to spare.
  Advance(static_cast<float>(total) / 60.f + 0.5f);
  EXPECT_EQ(service.sent(), FirebaseLogger::kQueueBound);
}

TEST_F(GdprDependAnalyticsServiceTest, TheLoggerWaitsForTheRemoteServicesWhenAskedTo) {
  // Set after the logger has woken, so the flag must be read while it works and not only at the
  // start.
  logger->isDependencyResolve = true;
  gdpr->submitUserConsentAnalytics("true");
  FirebaseLogger::SubmitCustomStats({}, "Statistics");
  Advance(1);
  EXPECT_EQ(logger->queued(), 1u) << "no remote services in this scene";
  EXPECT_EQ(service.sent(), 0u);
}

TEST_F(GdprDependAnalyticsServiceTest, AnEmptyStatisticHasOnlyTheItemIdAndTheGameId) {
  testing_support::TempDir dir;
  service.Open(dir.path() + "/analytics.jsonl");
  gdpr->submitUserConsentAnalytics("true");
  FirebaseLogger::SubmitCustomStats({}, "Statistics");
  logger->LogEvent(analytics::Parameters{});
  // No frame is stepped and the service still has the file in use, so both events must be written
  // as they are logged.
  std::ifstream in(dir.path() + "/analytics.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // The parameters are a list of pairs, so comparing the text also fixes their order.
  EXPECT_EQ(nlohmann::json::parse(first)["params"].dump(),
            R"([["item_id",0],["game_id","com.mergeidle.game"]])");
  EXPECT_EQ(nlohmann::json::parse(second)["name"], "");
  // The service outlives this test and must not stay on a file inside `dir`.
  service.Open("");
}

}  // namespace
