#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One calendar day's sessions: the length in whole seconds of each, by session number (numbers
// never recorded hold 0).
struct SessionDailyData {
  int day = 0;
  std::vector<float> sessions;
};

// The history of session lengths per day, in the order the days were first recorded, and the
// figures the session statistics are made of. `today` is a day number.
class SessionsData {
 public:
  std::vector<SessionDailyData> days;

  // {"days":[{"day":N,"sessions":[...]},...]}; nullopt for text that is not such a history.
  static std::optional<SessionsData> FromJson(const std::string& text);
  std::string ToJson() const;

  int IsExistDay(int day) const;
  bool IsExist(int day, int id) const;
  // The recorded length of session `id` on `day`, after making room for it.
  float GetLength(int day, int id);
  void SetLength(int day, int id, float seconds);

  int GetCountDays() const { return static_cast<int>(days.size()); }
  int GetCountSessionsDay(int day) const;
  int GetCountSessionsTotal() const;
  float GetAvgDay(int day) const;
  float GetAvgAll() const;
  float GetSessionsPerDayAvg() const;
  // 0 for an empty history.
  int GetDaysSinceFirst() const;
  int GetDaysSkipped() const { return GetDaysSinceFirst() - GetCountDays(); }
  float GetAvgLast(int today, int daysCount) const;
  float GetTotalLast(int today, int daysCount) const;
  int GetdDaysSkippedLast(int today, int daysCount) const;

 private:
  // The lowest and highest day numbers; the history is not empty.
  std::pair<int, int> DayRange() const;
  // The day's entry, appended when missing, with its list long enough for `id`.
  SessionDailyData& Prepare(int day, int id);
};
