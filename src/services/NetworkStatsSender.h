#pragma once

#include "services/GdprDependAnalyticsService.h"

// One progress report: score points gathered.
struct NetworkStatsParams {
  int score = 0;
  bool isNewRecord = false;
};

// Reports the player's progress to the partner platform's reporting server, through the
// consent-gated analytics base. Until reporting exists it sends nothing and says so in the log.
class NetworkStatsSender
    : public GdprDependAnalyticsService<NetworkStatsSender, NetworkStatsParams> {
 public:
  NetworkStatsSender() {
    _name = "NetworkStatsSender";
    _isLog = false;
  }

  // Gathers score points and sends them once the cooldown since the last send has passed.
  static void SubmitScoreCooldown(int score, bool isNewRecord);

 protected:
  void SendEvent(const std::string& name, const NetworkStatsParams& parameters) override;
};
