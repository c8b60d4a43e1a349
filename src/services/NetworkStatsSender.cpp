#include "services/NetworkStatsSender.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/FirebaseLogger.h"
#include "services/GAIDGetter.h"

namespace {

constexpr char kReportGaidParameter[] = "&gaid=";

std::string ReportParameter(const std::string& name, const std::string& value) {
  return "&" + name + "=" + value;
}

std::string ReportFlag(bool value) {
  return value ? "True" : "False";
}

// Seconds as the shortest text that reads back the same ("3.5", "10").
std::string SecondsText(float seconds) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
  return ec == std::errc() ? std::string(text, end) : std::to_string(seconds);
}

// The address for the log: the advertising identifier left out.
std::string WithoutGaid(const std::string& address) {
  const size_t start = address.find(kReportGaidParameter);
  if (start == std::string::npos) return address;
  const size_t value = start + sizeof kReportGaidParameter - 1;
  return address.substr(0, value) + "(hidden)" +
         address.substr(std::min(address.find('&', value), address.size()));
}

engine::DateTime MultiplierClockNow() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->clock().UtcNow() : engine::DateTime::SystemUtcNow();
}

// The result of one request, written by the client's callback and read by its routine.
struct ReportRequestOutcome {
  bool done = false;
  engine::HttpResult result;
};

}  // namespace

void NetworkStatsSender::SetReportServer(const ReportServer& server) {
  _client = server.enabled() ? server.client : nullptr;
  _serverList[ServerType::newServer] = server.baseAddress + "games/";
}

void NetworkStatsSender::AwakeSingleton() {
  _timeLastSend = -_cooldown;
}

bool NetworkStatsSender::CheckConditions() {
  return GAIDGetter::isGaidSet();
}

const std::string& NetworkStatsSender::_gaid() {
  return GAIDGetter::gaid();
}

std::string NetworkStatsSender::AppIdentifier() const {
  return _isCustomIdentifier ? _identifierCustom : FirebaseLogger::GameId();
}

void NetworkStatsSender::SetAppIdentifier(const std::string& value) {
  _identifierCustom = value;
  _isCustomIdentifier = !value.empty();
  Log(_isCustomIdentifier ? "Set custom identifier: " + value
                          : "Set default identifier: " + FirebaseLogger::GameId());
}

void NetworkStatsSender::SubmitScore(int score, bool isNewRecord) {
  _SubmitEvent(ReportParameter("score", std::to_string(GetScoreMultiplied(score))) +
               ReportParameter("is_new_record", ReportFlag(isNewRecord)));
}

void NetworkStatsSender::SubmitAmount(int amount, bool isNewRecord) {
  _SubmitEvent(ReportParameter("amount", std::to_string(amount)) +
               ReportParameter("is_new_record", ReportFlag(isNewRecord)));
}

void NetworkStatsSender::SubmitScoreAmount(int score, int amount, bool isNewRecord) {
  _SubmitEvent(ReportParameter("score", std::to_string(GetScoreMultiplied(score))) +
               ReportParameter("amount", std::to_string(amount)) +
               ReportParameter("is_new_record", ReportFlag(isNewRecord)));
}

void NetworkStatsSender::SubmitCustomStats(const Entries& stats, bool isNewRecord) {
  std::string parameters;
  for (const auto& [key, value] : stats) parameters += ReportParameter(key, value);
  _SubmitEvent(parameters + ReportParameter("is_new_record", ReportFlag(isNewRecord)));
}

void NetworkStatsSender::SubmitScoreCooldown(int score, bool isNewRecord) {
  _scoreDelayed += score;
  const float now = engine::Time::time();
  const float elapsed = now - _timeLastSend;
  if (elapsed > _cooldown) {
    Log("SubmitScoreCooldown " + std::to_string(_scoreDelayed));
    _timeLastSend = now;
    SubmitScore(_scoreDelayed, isNewRecord);
    _scoreDelayed = 0;
  } else if (!_isIgnoreOnCooldown) {
    Log("Not submit - cooldown: " + SecondsText(elapsed) +
        " delayed: " + std::to_string(_scoreDelayed));
  } else {
    Log("Not submit - cooldown: " + SecondsText(elapsed));
    _scoreDelayed = 0;
  }
}

void NetworkStatsSender::ForceSubmit(const std::function<void()>& report) {
  Log("Force SubmitScoreCooldown " + std::to_string(_scoreDelayed));
  _timeLastSend = engine::Time::time();
  if (_scoreDelayed <= 0) return;
  report();
  _scoreDelayed = 0;
}

void NetworkStatsSender::SubmitScoreCooldownForced(bool isNewRecord) {
  ForceSubmit([&] { SubmitScore(_scoreDelayed, isNewRecord); });
}

void NetworkStatsSender::SubmitScoreAmountCooldownForced(int amount, bool isNewRecord) {
  ForceSubmit([&] { SubmitScoreAmount(_scoreDelayed, amount, isNewRecord); });
}

void NetworkStatsSender::SetScoreMultiplier(int multiplier, int seconds) {
  _scoreMultiplier = multiplier;
  _multiplierDuration = seconds;
  _multiplierStartsTime = MultiplierClockNow();
  _isMultiplierSet = true;
}

void NetworkStatsSender::SetScoreMultiplier(int multiplier) {
  _scoreMultiplier = multiplier;
  _isMultiplierSet = false;
}

int NetworkStatsSender::GetScoreMultiplied(int score) {
  Log("SCORE " + std::to_string(score) + " MULT " + std::to_string(_scoreMultiplier));
  if (_isMultiplierSet &&
      MultiplierClockNow() >
          _multiplierStartsTime + engine::TimeSpan::FromSeconds(_multiplierDuration)) {
    _isMultiplierSet = false;
    _scoreMultiplier = 1;
  }
  return score * _scoreMultiplier;
}

std::string NetworkStatsSender::RequestAddress(const std::string& parameters) const {
  return _serverList.at(_server) + "progress?game_id=" + AppIdentifier() + kReportGaidParameter +
         GAIDGetter::gaid() + parameters;
}

void NetworkStatsSender::_SubmitEvent(const std::string& parameters) {
  if (GAIDGetter::isGaidSet()) {
    LogEvent(RequestAddress(parameters));
    return;
  }
  ++_waitingForGaid;
  GAIDGetter::ExecuteOnGaid([self = engine::Ref<NetworkStatsSender>(this), parameters] {
    if (!self) return;
    --self->_waitingForGaid;
    self->LogEvent(self->RequestAddress(parameters));
  });
}

void NetworkStatsSender::SendEvent(const std::string&, const std::string& address) {
  if (_client) StartCoroutine(RequestRoutine(address));
}

engine::Routine NetworkStatsSender::RequestRoutine(std::string address) {
  auto outcome = std::make_shared<ReportRequestOutcome>();
  ++_requestsUnderWay;
  Log("Send Request " + WithoutGaid(address));
  _client->Get(address, kRequestTimeout, [outcome](const engine::HttpResult& result) {
    outcome->result = result;
    outcome->done = true;
  });
  Log("Send Request SENDED");
  while (!outcome->done) co_yield engine::NextFrame{};
  --_requestsUnderWay;
  if (!outcome->result.ok) {
    ++_requestsFailed;
    engine::Log::Warning("Analytics [" + _name + "]: = Request Error: " + outcome->result.error);
    co_return;
  }
  ++_requestsSent;
  Log("= Request responce: " + outcome->result.body);
}
