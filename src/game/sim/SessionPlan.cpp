/*
 * Reads a session plan in three steps: split at the commas, parse each part as a kind and a
 * duration, then require at least one period of play. The first bad part ends the parsing with a
 * message that quotes it.
 */
#include "game/sim/SessionPlan.h"

#include <cmath>
#include <sstream>

#include "game/ScriptWords.h"

std::optional<double> ParseDuration(const std::string& word) {
  // Needs room for a digit and the unit, and keeps back() off an empty word.
  if (word.size() < 2) return std::nullopt;
  const char unit = word.back();
  const double scale = unit == 's'   ? 1
                       : unit == 'm' ? 60
                       : unit == 'h' ? 3600
                       : unit == 'd' ? 86400
                                     : 0;
  double value = 0;
  // An unknown unit has scale 0, and !(value > 0) refuses NaN along with zero and negatives. 1.5h
  // passes and gives 5400.
  if (scale == 0 || !ParseDouble(word.substr(0, word.size() - 1), &value) || !(value > 0) ||
      !std::isfinite(value))
    return std::nullopt;
  return value * scale;
}

namespace {

std::optional<SessionPeriod> ParsePeriod(const std::string& text) {
  std::istringstream words(text);
  std::string kind, duration, extra;
  // Exactly two words are accepted, with spaces around them skipped: "play 20 m" fails on its
  // third word.
  if (!(words >> kind >> duration) || (words >> extra)) return std::nullopt;
  if (kind != "play" && kind != "away") return std::nullopt;
  const std::optional<double> seconds = ParseDuration(duration);
  if (!seconds) return std::nullopt;
  return SessionPeriod{kind == "play", *seconds};
}

}  // namespace

std::optional<std::vector<SessionPeriod>> ParseSessionPlan(const std::string& text,
                                                           std::string* error) {
  std::vector<SessionPeriod> plan;
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // With no comma left, npos as the length takes the rest. A trailing comma yields an empty
    // part, which ParsePeriod refuses.
    parts.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  for (const std::string& part : parts) {
    const std::optional<SessionPeriod> period = ParsePeriod(part);
    if (!period) {
      *error =
          "not \"play DURATION\" or \"away DURATION\" (a number with s, m, h or d): '" + part + "'";
      return std::nullopt;
    }
    plan.push_back(*period);
  }
  bool plays = false;
  for (const SessionPeriod& period : plan) plays = plays || period.play;
  if (!plays) {
    *error = "the sessions must play at some point: '" + text + "'";
    return std::nullopt;
  }
  return plan;
}
