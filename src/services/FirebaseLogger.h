#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/analytics/AnalyticsEvent.h"
#include "services/GdprDependAnalyticsService.h"

// Entries of a statistics event, in the order they are sent.
using StatsEntries = std::vector<std::pair<std::string, std::string>>;

// Sends events with ordered named parameters to the analytics service, once the player's
// analytics answer has come and, with isDependencyResolve, the remote services are ready.
class FirebaseLogger : public GdprDependAnalyticsService<FirebaseLogger, analytics::Parameters> {
 public:
  static constexpr const char* kGameId = "com.mergeidle.game";

  bool isDependencyResolve = true;

  FirebaseLogger() { _name = "FirebaseLogger"; }
  FirebaseLogger(const FirebaseLogger& other) = default;

  // One event named `eventName`: item id 0, "game_id", then one text parameter per entry.
  static void SubmitCustomStats(const StatsEntries& stats, const std::string& eventName);
  // Ready-made "level_complete" events.
  static void LogLevelComplete(int level, float time, const std::string& gamemode,
                               const std::string& difficulty);
  static void SubmitScore(int score, bool isNewRecord);
  static void SubmitAmount(int amount, bool isNewRecord);
  static void SubmitScoreAmount(int score, int amount, bool isNewRecord);

  static std::string GameId() { return kGameId; }
  bool isDependencyReady() const { return !isDependencyResolve || _isFirebaseReady; }

  void Start() override;

 protected:
  bool CheckConditions() override { return isDependencyReady(); }
  void SendEvent(const std::string& name, const analytics::Parameters& parameters) override;

 private:
  bool _isFirebaseReady = false;
  engine::Subscription _ready;
};
