#pragma once

#include <string>

#include "game/sim/RunRecord.h"

// What one launch of the game, played in a child process, hands back to the simulation: the game
// time reached, the rows and events it added to the record (from the given counts on), the video
// counts and the recorder's memory, or why it could not play.
namespace launch_report {

std::string Encode(const RunRecord& record, size_t rowsBefore, size_t eventsBefore, double elapsed,
                   const std::string& error);
// Adds the launch's rows and events to `record` and takes its counts and memory; false with the
// launch's own error, or with why the report cannot be read.
bool Merge(const std::string& text, RunRecord& record, double* elapsed, std::string* error);

}  // namespace launch_report
