#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/DateTime.h"
#include "services/GdprDependAnalyticsService.h"
#include "services/ReportServer.h"

// The kinds of reporting server; each has its request address prefix in `_serverList`.
enum class ServerType { newServer = 0 };

// The sender's scene-set values.
struct NetworkStatsSettings {
  int _scoreMultiplier = 1;
  bool _isCustomIdentifier = false;
  std::string _identifierCustom;
  // Seconds of game time between two cooldown-governed score reports.
  float _cooldown = 10;
  // True: points that come during the cooldown are dropped instead of kept for the next report.
  bool _isIgnoreOnCooldown = false;
};

// Tells the reporting server how the player progresses: one GET per report to
// base + "games/progress?game_id=" + app id + "&gaid=" + advertising id + parameters, sent once
// the advertising identifier is known (through the consent-gated analytics base, whose payload is
// the whole address). Main thread only; several requests may be under way at once.
class NetworkStatsSender : public GdprDependAnalyticsService<NetworkStatsSender, std::string>,
                           public NetworkStatsSettings {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::chrono::seconds kRequestTimeout{10};

  NetworkStatsSender() { _name = "NetworkStatsSender"; }

  // The game's HTTP client and the server's base address; without them nothing is sent.
  void SetReportServer(const ReportServer& server);

  void SubmitScore(int score, bool isNewRecord);
  void SubmitAmount(int amount, bool isNewRecord);
  void SubmitScoreAmount(int score, int amount, bool isNewRecord);
  // Each entry in order ("&key=value"), then "is_new_record".
  void SubmitCustomStats(const Entries& stats, bool isNewRecord);

  // Gathers score points; sends them with the first call after the cooldown.
  void SubmitScoreCooldown(int score, bool isNewRecord);
  // Sends the gathered points now.
  void SubmitScoreCooldownForced(bool isNewRecord);
  void SubmitScoreAmountCooldownForced(int amount, bool isNewRecord);

  // A multiplier that ends after `seconds`, or one that lasts until changed.
  void SetScoreMultiplier(int multiplier, int seconds);
  void SetScoreMultiplier(int multiplier);
  int GetScoreMultiplied(int score);

  // The custom identifier when one is set, else the package identifier.
  std::string AppIdentifier() const;
  // An empty value goes back to the package identifier.
  void SetAppIdentifier(const std::string& value);
  static const std::string& _gaid();

  // Requests answered, requests failed, and reports still waiting or under way.
  uint64_t requestsSent() const { return _requestsSent; }
  uint64_t requestsFailed() const { return _requestsFailed; }
  size_t reportsPending() const { return _waitingForGaid + queued() + _requestsUnderWay; }
  int scoreDelayed() const { return _scoreDelayed; }

 protected:
  void AwakeSingleton() override;
  bool CheckConditions() override;
  void SendEvent(const std::string& name, const std::string& address) override;

 private:
  void _SubmitEvent(const std::string& parameters);
  std::string RequestAddress(const std::string& parameters) const;
  void ForceSubmit(const std::function<void()>& report);
  engine::Routine RequestRoutine(std::string address);

  std::map<ServerType, std::string> _serverList{{ServerType::newServer, "games/"}};
  ServerType _server = ServerType::newServer;
  engine::DateTime _multiplierStartsTime;
  int _multiplierDuration = 0;
  bool _isMultiplierSet = false;
  float _timeLastSend = 0;
  int _scoreDelayed = 0;
  engine::HttpClient* _client = nullptr;
  size_t _waitingForGaid = 0;
  size_t _requestsUnderWay = 0;
  uint64_t _requestsSent = 0;
  uint64_t _requestsFailed = 0;
};
