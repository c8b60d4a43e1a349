/*
 * Builds the game's statistics events and passes them to the analytics service. The static submit
 * methods turn their numbers into text entries, SubmitCustomStats puts the common parameters in
 * front, and the inherited LogEvent sends at once or queues. SendEvent is the last step in both
 * cases. While isDependencyResolve is on, nothing goes out until the flag set in Start's listener
 * is true.
 */
#include "services/FirebaseLogger.h"

#include "platform/sdk/analytics/AnalyticsService.h"
#include "services/FirebaseInitializer.h"

namespace {

constexpr const char* kLevelComplete = "level_complete";

}  // namespace

void FirebaseLogger::Start() {
  GdprDependAnalyticsService::Start();
  // Without an initializer nothing sets _isFirebaseReady, so events stay queued while
  // isDependencyResolve is on.
  if (FirebaseInitializer* initializer = FirebaseInitializer::TryInstance())
    _ready = initializer->onFirebaseInitialized.Listen([this] { _isFirebaseReady = true; });
}

void FirebaseLogger::SendEvent(const std::string& name, const analytics::Parameters& parameters) {
  analytics::AnalyticsService::Instance().LogEvent(name, parameters);
}

void FirebaseLogger::SubmitCustomStats(const StatsEntries& stats, const std::string& eventName) {
  engine::Log::Info("FirebaseLogger: Submit firebase stats");
  analytics::Parameters list{{analytics::kParameterItemId, int64_t{0}}, {"game_id", GameId()}};
  for (const auto& [key, value] : stats) list.push_back({key, value});
  // With no logger there is no queue either, so the event is dropped.
  if (FirebaseLogger* logger = instance()) logger->LogEvent(eventName, list);
}

void FirebaseLogger::LogLevelComplete(int level, float time, const std::string& gamemode,
                                      const std::string& difficulty) {
  // std::to_string writes a float with six decimals: a time of 12.5 is sent as "12.500000".
  SubmitCustomStats({{analytics::kParameterItemName, kLevelComplete},
                     {"level", std::to_string(level)},
                     {"completition_time", std::to_string(time)},
                     {"game_mode", gamemode},
                     {"difficulty", difficulty}},
                    kLevelComplete);
}

void FirebaseLogger::SubmitScore(int score, bool) {
  SubmitCustomStats({{"score", std::to_string(score)}}, kLevelComplete);
}

void FirebaseLogger::SubmitAmount(int amount, bool) {
  SubmitCustomStats({{"amount", std::to_string(amount)}}, kLevelComplete);
}

void FirebaseLogger::SubmitScoreAmount(int score, int amount, bool) {
  SubmitCustomStats({{"score", std::to_string(score)}, {"amount", std::to_string(amount)}},
                    kLevelComplete);
}
