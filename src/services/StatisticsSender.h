#pragma once

#include <string>

#include "kit/SingletonBase.h"
#include "platform/engine/DateTime.h"
#include "services/FirebaseLogger.h"
#include "services/SessionsData.h"

// Splits the time the app is in front into sessions, keeps the length of every session per
// calendar day in the preference store and, at the end of each session, sends "SessionStatistics"
// with eleven figures of that history. Game features send small "Statistics" events through it.
// A return within 120 s continues the session left; a later one starts a new one.
class StatisticsSender : public SingletonMono<StatisticsSender> {
 public:
  static constexpr int TIME_SAME_SESSION_THRESHOLD_SECONDS = 120;
  static constexpr const char* kLastTimeKey = "SessionTimeLast";
  static constexpr const char* kDayKey = "sessionDay";
  static constexpr const char* kCounterKey = "sessionCnt";
  static constexpr const char* kHistoryKey = "_sdata";

  // Whole days added to both clocks (testing).
  int adddays = 0;

  StatisticsSender() = default;
  StatisticsSender(const StatisticsSender& other)
      : SingletonMono<StatisticsSender>(other), adddays(other.adddays) {}

  static void SubmitTutorialStepReached(int step);
  static void SubmitTutorialSkip();
  static void SubmitLevelReached(int level);
  static void SubmitCustom(const std::string& key, const std::string& value);
  static void SubmitCustom(const StatsEntries& data);

  bool SessionState() const { return _sessionState; }
  int SessionCounter() const;
  // The day number of local now: day of the year + 365 x (year - 2021).
  int DayNow() const;
  static int DayNumber(int year, int dayOfYear) { return dayOfYear + 365 * (year - 2021); }
  // The history, loaded on first use.
  SessionsData& data();

  void Start() override;
  void OnApplicationPause(bool pause) override { SetActive(!pause); }
  void OnApplicationFocus(bool focus) override { SetActive(focus); }

 private:
  static void Log(const std::string& msg);
  engine::DateTime UtcNow() const;
  void SetActive(bool isActive);
  // Seconds since the reference time; the reference becomes now.
  double SetTimeCurrent();
  void StartNewSession();
  void SetLength(int day, int id, double length);
  void Save();
  void Load();
  void LogTest(double lastLength);

  bool _sessionState = false;
  bool _isDataSet = false;
  SessionsData _data;
};
