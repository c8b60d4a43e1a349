/*
 * Carries the results of one launch between processes as JSON text: Encode writes what the launch
 * added, and Merge reads it into the caller's record. Rows and events are appended there, while
 * the video counts and the recorder's memory travel whole and replace the caller's values. The
 * to_json and from_json pairs are found by the JSON library through argument-dependent lookup, so
 * they stay outside the namespace below, beside their types.
 */
#include "game/sim/LaunchReport.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const TimelineRow& r) {
  // A row is an array without field names, so the position is the format: a field added or moved
  // here needs the same index in from_json.
  j = nlohmann::json::array({r.time, r.world, r.coins, r.coinsPerSecond, r.experience, r.level,
                             r.highestGrade, r.places, r.freePlaces, r.cratesBought,
                             r.videosWatched, r.boostersActive});
}

void from_json(const nlohmann::json& j, TimelineRow& r) {
  // at throws on a missing index and get_to on a wrong type; Merge catches both.
  j.at(0).get_to(r.time);
  j.at(1).get_to(r.world);
  j.at(2).get_to(r.coins);
  j.at(3).get_to(r.coinsPerSecond);
  j.at(4).get_to(r.experience);
  j.at(5).get_to(r.level);
  j.at(6).get_to(r.highestGrade);
  j.at(7).get_to(r.places);
  j.at(8).get_to(r.freePlaces);
  j.at(9).get_to(r.cratesBought);
  j.at(10).get_to(r.videosWatched);
  j.at(11).get_to(r.boostersActive);
}

void to_json(nlohmann::json& j, const RunEvent& e) {
  j = nlohmann::json::array({e.time, e.world, e.kind, e.value, e.detail});
}

void from_json(const nlohmann::json& j, RunEvent& e) {
  j.at(0).get_to(e.time);
  j.at(1).get_to(e.world);
  j.at(2).get_to(e.kind);
  j.at(3).get_to(e.value);
  j.at(4).get_to(e.detail);
}

namespace launch_report {

std::string Encode(const RunRecord& record, size_t rowsBefore, size_t eventsBefore, double elapsed,
                   const std::string& error) {
  nlohmann::json report{{"elapsed", elapsed},
                        {"error", error},
                        {"videos", record.videosWatched},
                        {"cratesBought", record.memory.cratesBought},
                        {"unlocked", record.memory.unlocked},
                        {"boosterActivations", record.memory.boosterActivations}};
  // Sends only the rows from index rowsBefore on: with 40 before the launch and 43 now, those are
  // rows 40 to 42. The count must not exceed the present size, and the same holds for
  // eventsBefore.
  report["rows"] =
      std::vector<TimelineRow>(record.timeline.begin() + rowsBefore, record.timeline.end());
  report["events"] =
      std::vector<RunEvent>(record.events.begin() + eventsBefore, record.events.end());
  return report.dump();
}

bool Merge(const std::string& text, RunRecord& record, double* elapsed, std::string* error) {
  // With exceptions turned off, text that is not JSON, empty text included, gives a discarded
  // value instead of a throw.
  const nlohmann::json report = nlohmann::json::parse(text, nullptr, false);
  if (report.is_discarded() || !report.is_object()) {
    *error = "the game's launch ended without its report";
    return false;
  }
  try {
    *elapsed = report.at("elapsed");
    // The whole list is converted before its first row is added, so a malformed row adds none of
    // them. A failure further on leaves the rows already added in the record.
    for (const TimelineRow& row : report.at("rows").get<std::vector<TimelineRow>>())
      record.timeline.push_back(row);
    for (const RunEvent& event : report.at("events").get<std::vector<RunEvent>>())
      record.events.push_back(event);
    report.at("videos").get_to(record.videosWatched);
    report.at("cratesBought").get_to(record.memory.cratesBought);
    report.at("unlocked").get_to(record.memory.unlocked);
    report.at("boosterActivations").get_to(record.memory.boosterActivations);
    *error = report.at("error");
  } catch (const nlohmann::json::exception& e) {
    *error = std::string("the game's launch report is unusable: ") + e.what();
    return false;
  }
  // A launch that reports an error of its own is still merged, but the result is false.
  return error->empty();
}

}  // namespace launch_report
