#pragma once

#include <ostream>
#include <string>
#include <vector>

// `merge-idle analytics [--since ISO] [--name NAME]`: prints the analytics events of the data
// folder's event log, oldest first, one JSON line each, optionally only those at or after a UTC
// time and of one name. It only reads (a running game may go on writing). Returns the exit code:
// 0, 1 when there is no event log, 2 for usage.
int RunAnalyticsCommand(const std::vector<std::string>& args, const std::string& dataDir,
                        std::ostream& out, std::ostream& err);
