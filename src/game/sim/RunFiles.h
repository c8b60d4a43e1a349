#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/sim/RunRecord.h"

// The files a simulation leaves in its folder.
namespace run_files {

inline constexpr const char* kTimeline = "timeline.csv";
inline constexpr const char* kEvents = "events.csv";
inline constexpr const char* kSummary = "summary.json";
inline constexpr const char* kPlot = "balance.png";

// The summary of a run: its settings, the time to each level and to each world's unlock, the
// coins per second at 1 h, 6 h and 24 h, the videos watched and the purchases per grade.
nlohmann::ordered_json Summary(const RunRecord& record);
// Writes timeline.csv, events.csv and summary.json into `folder` (made when missing); false with
// the reason when one cannot be written.
bool Write(const RunRecord& record, const std::string& folder, std::string* error);

}  // namespace run_files
