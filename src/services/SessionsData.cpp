/*
 * Keeps session lengths by day and number, reads and writes them as JSON, and computes averages
 * and counts from them. Lookups go through IsExistDay, a linear search, since days stay in the
 * order they were recorded. GetLength and SetLength share Prepare, which creates the missing
 * entries, so even reading a length can change the history.
 */
#include "services/SessionsData.h"

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

namespace {

float Sum(const std::vector<float>& values) {
  return std::accumulate(values.begin(), values.end(), 0.f);
}

// The types are checked up front because get<>() in FromJson throws on a mismatch.
bool IsDay(const nlohmann::json& day) {
  if (!day.is_object() || !day.contains("day") || !day["day"].is_number_integer() ||
      !day.contains("sessions") || !day["sessions"].is_array())
    return false;
  const auto& sessions = day["sessions"];
  return std::all_of(sessions.begin(), sessions.end(),
                     [](const nlohmann::json& s) { return s.is_number(); });
}

}  // namespace

std::optional<SessionsData> SessionsData::FromJson(const std::string& text) {
  // With exceptions turned off, broken text gives a discarded value, which fails the is_object
  // test below.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("days") || !j["days"].is_array()) return std::nullopt;
  SessionsData data;
  for (const nlohmann::json& day : j["days"]) {
    // One malformed day rejects the whole history, so the caller never gets a partial one.
    if (!IsDay(day)) return std::nullopt;
    data.days.push_back({day["day"].get<int>(), day["sessions"].get<std::vector<float>>()});
  }
  return data;
}

std::string SessionsData::ToJson() const {
  // The ordered type keeps "day" ahead of "sessions" in the output.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SessionDailyData& d : days) list.push_back({{"day", d.day}, {"sessions", d.sessions}});
  return nlohmann::ordered_json{{"days", std::move(list)}}.dump();
}

int SessionsData::IsExistDay(int day) const {
  for (size_t i = 0; i < days.size(); ++i)
    if (days[i].day == day) return static_cast<int>(i);
  return -1;
}

bool SessionsData::IsExist(int day, int id) const {
  const int index = IsExistDay(day);
  return index >= 0 && static_cast<int>(days[index].sessions.size()) > id;
}

// Asking for id 2 on a new day appends the day with lengths {0, 0, 0}. The id must not be
// negative. The returned reference holds only until another day is appended.
SessionDailyData& SessionsData::Prepare(int day, int id) {
  int index = IsExistDay(day);
  if (index < 0) {
    days.push_back({day, {}});
    index = static_cast<int>(days.size()) - 1;
  }
  SessionDailyData& entry = days[index];
  if (static_cast<int>(entry.sessions.size()) <= id) entry.sessions.resize(id + 1, 0.f);
  return entry;
}

// A missing session is added with length 0, which raises the counts; IsExist asks without changing
// anything.
float SessionsData::GetLength(int day, int id) {
  return Prepare(day, id).sessions[id];
}

void SessionsData::SetLength(int day, int id, float seconds) {
  Prepare(day, id).sessions[id] = seconds;
}

int SessionsData::GetCountSessionsDay(int day) const {
  const int index = IsExistDay(day);
  return index < 0 ? 0 : static_cast<int>(days[index].sessions.size());
}

int SessionsData::GetCountSessionsTotal() const {
  int total = 0;
  for (const SessionDailyData& d : days) total += static_cast<int>(d.sessions.size());
  return total;
}

// Numbers filled in with 0 count as sessions: {60, 0} averages 30.
float SessionsData::GetAvgDay(int day) const {
  const int index = IsExistDay(day);
  if (index < 0 || days[index].sessions.empty()) return 0;
  const auto& sessions = days[index].sessions;
  return Sum(sessions) / static_cast<float>(sessions.size());
}

// This is the mean of the day averages, not of all sessions: days {10} and {20, 40} give (10 + 30)
// / 2 = 20. Days that average 0 are left out of the divisor.
float SessionsData::GetAvgAll() const {
  float sum = 0;
  int count = 0;
  for (const SessionDailyData& d : days)
    if (const float avg = GetAvgDay(d.day); avg > 0) {
      sum += avg;
      ++count;
    }
  return count == 0 ? 0 : sum / static_cast<float>(count);
}

// Needs a non-empty history, as 0 / 0 would give NaN; LogTest rules that out before calling.
float SessionsData::GetSessionsPerDayAvg() const {
  return static_cast<float>(GetCountSessionsTotal()) / static_cast<float>(GetCountDays());
}

std::pair<int, int> SessionsData::DayRange() const {
  const auto [low, high] = std::minmax_element(
      days.begin(), days.end(),
      [](const SessionDailyData& a, const SessionDailyData& b) { return a.day < b.day; });
  return {low->day, high->day};
}

int SessionsData::GetDaysSinceFirst() const {
  if (days.empty()) return 0;
  const auto [lowest, highest] = DayRange();
  // Both ends count: days 10 and 14 give 5, and with just those two recorded GetDaysSkipped gives
  // 3.
  return highest - lowest + 1;
}

float SessionsData::GetTotalLast(int today, int daysCount) const {
  float total = 0;
  for (int i = 0; i < daysCount; ++i) total += GetAvgDay(today - i);
  return total;
}

float SessionsData::GetAvgLast(int today, int daysCount) const {
  if (daysCount <= 0) return 0;
  return GetTotalLast(today, daysCount) / static_cast<float>(daysCount);
}

int SessionsData::GetdDaysSkippedLast(int today, int daysCount) const {
  if (days.empty()) return 0;
  const int lowest = DayRange().first;
  int skipped = 0;
  // Days before the first recorded one are not skipped days. With today 10 and only day 9
  // recorded, a span of 3 gives 1: day 10 is missing and the loop stops at day 8.
  for (int i = 0; i < daysCount && today - i >= lowest; ++i)
    if (IsExistDay(today - i) < 0) ++skipped;
  return skipped;
}
