/*
 * Turns command words into an event filter, checks that a log exists and leaves the printing to
 * the log reader. Parse errors end with 2 before the disk is touched, and a missing log ends with
 * 1.
 */
#include "game/AnalyticsCommand.h"

#include <filesystem>
#include <system_error>

#include "platform/sdk/analytics/AnalyticsLogReader.h"
#include "platform/sdk/analytics/AnalyticsService.h"

namespace {

constexpr const char* kUsage =
    "usage: merge-idle analytics [--since YYYY-MM-DDTHH:MM:SS] [--name NAME]";

// The filter of the words; an error text when they do not fit the usage.
std::string ParseFilter(const std::vector<std::string>& args, analytics::EventFilter& filter) {
  // Words go in pairs, flag then value: with three words, i = 2 finds no value and the usage text
  // is returned. A repeated flag keeps its last value.
  for (size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size() || (args[i] != "--since" && args[i] != "--name")) return kUsage;
    if (args[i] == "--name") {
      filter.name = args[i + 1];
      continue;
    }
    filter.since = engine::DateTime::ParseIso8601(args[i + 1]);
    if (!filter.since)
      return "--since: not a UTC time in the form YYYY-MM-DDTHH:MM:SS: " + args[i + 1];
  }
  return {};
}

}  // namespace

int RunAnalyticsCommand(const std::vector<std::string>& args, const std::string& dataDir,
                        std::ostream& out, std::ostream& err) {
  analytics::EventFilter filter;
  if (std::string error = ParseFilter(args, filter); !error.empty()) {
    err << "merge-idle: " << error << "\n";
    return 2;
  }
  const std::string path = dataDir + "/" + analytics::AnalyticsService::kFileName;
  std::error_code ec;
  // Either the log or its ".1" sibling is enough. The error_code overload makes a path that can't
  // be examined count as absent instead of throwing.
  if (!std::filesystem::exists(path, ec) && !std::filesystem::exists(path + ".1", ec)) {
    err << "merge-idle: no analytics events in " << dataDir << " (no " << path << ")\n";
    return 1;
  }
  analytics::PrintEvents(path, filter, out);
  return 0;
}
