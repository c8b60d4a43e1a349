#pragma once

#include <nlohmann/json.hpp>

// The progress reports: {"sent": requests answered, "failed": requests that failed (lost),
// "pending": reports waiting for the advertising id or the queue, or under way}; all 0 without a
// reporter.
nlohmann::ordered_json DumpReports();
