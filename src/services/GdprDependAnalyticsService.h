#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "services/GDPRConsent.h"

struct GdprDependAnalyticsSettings {
  bool _isLog = true;
  // True: the service neither waits for nor listens to the analytics consent.
  bool isIgnoreConsent = true;
};

// The base of the services through which analytics events leave the app. An event goes out at
// once when the consent allows it and the service is ready; otherwise it waits in a queue that
// the queue routine drains, one event a frame, once an analytics answer has come (whatever it
// is) and the service is ready. The queue holds at most kQueueBound events: the oldest give way,
// with one warning per overflow. Main thread only.
template <class T, class TParams>
class GdprDependAnalyticsService : public SingletonMono<T>, public GdprDependAnalyticsSettings {
 public:
  static constexpr size_t kQueueBound = 1000;

  struct EventType {
    std::string name;
    TParams parameters;
  };

  GdprDependAnalyticsService() = default;
  GdprDependAnalyticsService(const GdprDependAnalyticsService& other)
      : SingletonMono<T>(other), GdprDependAnalyticsSettings(other), _name(other._name) {}

  void LogEvent(const TParams& parameters) { LogEvent("", parameters); }
  void LogEvent(const std::string& name, const TParams& parameters) {
    Log("LogEvent: " + name);
    if (_isConsentAllowed() && CheckConditions()) {
      Log("Send event: " + name);
      Send(name, parameters);
      return;
    }
    Log("No consent or conditions not met! Add to queue.");
    Enqueue({name, parameters});
    if (!_isQueueChecking) {
      Log("Waiting to send queue not started. Start waiting...");
      _isQueueChecking = true;
      this->StartCoroutine(SendQueue());
    }
  }

  bool _isConsentAllowed() const {
    return isIgnoreConsent || (_isConsentSet && _isConsentAnalytics);
  }
  bool isConsentSet() const { return _isConsentSet; }
  size_t queued() const { return queue.size(); }
  uint64_t sent() const { return _sent; }

  void Start() override {
    if (isIgnoreConsent) {
      Log("Initialization...");
      OnInitialization();
      return;
    }
    _consent = GDPRConsent::OnAnalyticsConsent.Listen([this](bool v) { onConsentAnalytics(v); });
  }
  void OnApplicationQuit() override { isQuit = true; }

  virtual void onConsentAnalytics(bool isAnalytics) {
    Log(std::string("onConsentAnalytics ") + (isAnalytics ? "True" : "False"));
    _isConsentSet = true;
    _isConsentAnalytics = isAnalytics;
    if (isIgnoreConsent) return;
    Log("Initialization...");
    OnInitialization();
  }

 protected:
  virtual void OnInitialization() {}
  virtual bool CheckConditions() { return true; }
  virtual void SendEvent(const std::string& /*name*/, const TParams& /*parameters*/) {}

  void Log(const std::string& msg) const {
    if (_isLog) engine::Log::Info("Analytics [" + _name + "]: " + msg);
  }

  std::string _name;
  bool isQuit = false;

 private:
  void Send(const std::string& name, const TParams& parameters) {
    ++_sent;
    SendEvent(name, parameters);
  }

  void Enqueue(EventType event) {
    if (queue.size() >= kQueueBound) {
      queue.pop_front();
      if (!_overflowWarned)
        engine::Log::Warning("Analytics [" + _name + "]: more than " + std::to_string(kQueueBound) +
                             " events wait to be sent; the oldest are dropped");
      _overflowWarned = true;
    }
    queue.push_back(std::move(event));
  }

  engine::Routine SendQueue() {
    Log("Start waiting for send queue!");
    Log("Wait consent..");
    if (!isIgnoreConsent) {
      Log("Start waiting consent...");
      while (!_isConsentSet) co_yield engine::NextFrame{};
      Log("Waiting consent set - OK!");
    }
    Log("Wait conditions...");
    while (!CheckConditions()) co_yield engine::NextFrame{};
    Log("Waiting consent and conditions OK!");
    Log("Sending events...");
    while (!queue.empty()) {
      EventType event = std::move(queue.front());
      queue.pop_front();
      Send(event.name, event.parameters);
      co_yield engine::NextFrame{};
    }
    _isQueueChecking = false;
    _overflowWarned = false;
    Log("Events queue sended OK!");
  }

  bool _isConsentSet = false;
  bool _isConsentAnalytics = false;
  bool _isQueueChecking = false;
  bool _overflowWarned = false;
  uint64_t _sent = 0;
  std::deque<EventType> queue;
  engine::Subscription _consent;
};
