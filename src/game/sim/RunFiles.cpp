/*
 * Turns a RunRecord into two CSV tables and a JSON summary. Write makes the folder and passes each
 * file through WriteFile, which sets the number format and checks the result. The summary's
 * figures come from separate walks over the timeline and events, which rely on both being in time
 * order. The ordered JSON type keeps keys in the order they were added.
 */
#include "game/sim/RunFiles.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>

namespace run_files {

namespace {

constexpr std::pair<const char*, double> kCpsMarks[] = {
    {"1h", 3600}, {"6h", 6 * 3600}, {"24h", 24 * 3600}};

void WriteTimeline(const RunRecord& record, std::ostream& out) {
  // These names and the order of the fields streamed below must change together.
  out << "time_s,world,coins,coins_per_second,experience,level,highest_grade,places,"
         "free_places,crates_bought,videos_watched,boosters_active\n";
  for (const TimelineRow& r : record.timeline)
    out << r.time << ',' << r.world << ',' << r.coins << ',' << r.coinsPerSecond << ','
        << r.experience << ',' << r.level << ',' << r.highestGrade << ',' << r.places << ','
        << r.freePlaces << ',' << r.cratesBought << ',' << r.videosWatched << ','
        << r.boostersActive << '\n';
}

void WriteEvents(const RunRecord& record, std::ostream& out) {
  out << "time_s,world,event,value,detail\n";
  for (const RunEvent& e : record.events)
    out << e.time << ',' << e.world << ',' << e.kind << ',' << e.value << ',' << e.detail << '\n';
}

// The coins per second of each world in the last row at or before `mark`; null past the run.
nlohmann::ordered_json CoinsPerSecondAt(const RunRecord& record, double mark) {
  // Compared with the run's hours setting: a 6 hour run is 21600 seconds, so it has values at 1h
  // and 6h and null at 24h.
  if (mark > record.hours * 3600) return nullptr;
  nlohmann::ordered_json worlds = nlohmann::ordered_json::object();
  // Later rows overwrite earlier ones, so each world ends with its last row up to the mark; a row
  // exactly at the mark counts.
  for (const TimelineRow& row : record.timeline)
    if (row.time <= mark) worlds[row.world] = row.coinsPerSecond;
  return worlds;
}

nlohmann::ordered_json EventTimes(const RunRecord& record) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::object();
  nlohmann::ordered_json unlocks = nlohmann::ordered_json::object();
  nlohmann::ordered_json purchases = nlohmann::ordered_json::object();
  for (const RunEvent& e : record.events) {
    // Keeps the first time a level is reached in each world. Indexing a new world adds a null
    // entry, on which contains is false, and the assignment then makes it an object. Levels become
    // text because JSON keys are strings.
    if (e.kind == "level_up" && !levels[e.world].contains(std::to_string(e.value)))
      levels[e.world][std::to_string(e.value)] = e.time;
    if (e.kind == "world_unlock" && !unlocks.contains(e.world)) unlocks[e.world] = e.time;
    if (e.kind == "purchase") {
      // A reference into the tree, so the assignment below stores the count: two purchases of one
      // grade go from null to 1 to 2. Crates bought with coins and with videos are counted
      // together.
      nlohmann::ordered_json& count = purchases[e.world][std::to_string(e.value)];
      count = count.is_null() ? 1 : count.get<int>() + 1;
    }
  }
  return {{"timeToLevel", levels}, {"timeToUnlock", unlocks}, {"purchasesPerGrade", purchases}};
}

nlohmann::ordered_json FinalState(const RunRecord& record) {
  nlohmann::ordered_json worlds = nlohmann::ordered_json::object();
  // Each row replaces its world's entry, which leaves the state of the last one.
  for (const TimelineRow& row : record.timeline)
    worlds[row.world] = {{"coins", row.coins},
                         {"coinsPerSecond", row.coinsPerSecond},
                         {"level", row.level},
                         {"highestGrade", row.highestGrade},
                         {"places", row.places}};
  return worlds;
}

bool WriteFile(const std::filesystem::path& path, std::string* error,
               const std::function<void(std::ostream&)>& write) {
  std::ofstream out(path, std::ios::trunc);
  // Applies to the doubles streamed by the callback; the default of 6 digits would turn 123456.75
  // into 123457.
  out << std::setprecision(12);
  write(out);
  // Closing flushes what is still buffered, so the test below also catches a failure at the last
  // write. A file that could not be opened fails the same test.
  out.close();
  if (out) return true;
  *error = "cannot write " + path.string();
  return false;
}

}  // namespace

nlohmann::ordered_json Summary(const RunRecord& record) {
  nlohmann::ordered_json summary{{"policy", record.policy},
                                 {"seed", record.seed},
                                 {"fps", record.fps},
                                 {"hours", record.hours},
                                 {"sessions", record.sessions},
                                 {"interrupted", record.interrupted},
                                 {"realSeconds", record.realSeconds}};
  // Const access by key requires the key to exist; EventTimes puts in all three, even for a run
  // without events.
  const nlohmann::ordered_json times = EventTimes(record);
  summary["timeToLevel"] = times["timeToLevel"];
  summary["timeToUnlock"] = times["timeToUnlock"];
  nlohmann::ordered_json cps = nlohmann::ordered_json::object();
  for (const auto& [name, mark] : kCpsMarks) cps[name] = CoinsPerSecondAt(record, mark);
  summary["coinsPerSecondAt"] = cps;
  int videos = 0;
  for (const auto& [world, count] : record.videosWatched) videos += count;
  summary["videosWatched"] = videos;
  summary["videosWatchedPerWorld"] = record.videosWatched;
  summary["purchasesPerGrade"] = times["purchasesPerGrade"];
  summary["final"] = FinalState(record);
  return summary;
}

bool Write(const RunRecord& record, const std::string& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A folder that already exists is no error.
  if (ec) {
    *error = "cannot make the folder " + folder + ": " + ec.message();
    return false;
  }
  const std::filesystem::path dir(folder);
  // The chain stops at the first file that fails; files written before it stay in the folder.
  return WriteFile(dir / kTimeline, error,
                   [&](std::ostream& out) { WriteTimeline(record, out); }) &&
         WriteFile(dir / kEvents, error, [&](std::ostream& out) { WriteEvents(record, out); }) &&
         WriteFile(dir / kSummary, error,
                   [&](std::ostream& out) { out << Summary(record).dump(2) << '\n'; });
}

}  // namespace run_files
