#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

// The figures of two run summaries that differ, one line each: "path: A -> B", with the change
// and its share for numbers; nothing for the run's own bookkeeping (its real time).
void PrintSummaryDifferences(const nlohmann::json& a, const nlohmann::json& b, std::ostream& out);
// Reads a run folder's summary.json; null with the reason when it cannot be read.
nlohmann::json ReadSummary(const std::string& folder, std::string* error);
