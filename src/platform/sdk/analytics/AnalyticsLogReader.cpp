/*
 * Filters the event log and its rotated ".1" file line by line, copying the stored text of
 * matching events rather than writing the parsed JSON out again.
 */
#include "platform/sdk/analytics/AnalyticsLogReader.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace analytics {
namespace {

bool Passes(const std::string& line, const EventFilter& filter) {
  // With exceptions off, a broken line parses to a discarded value, which fails is_object below.
  const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
  if (!event.is_object() || !event.contains("time") || !event["time"].is_string() ||
      !event.contains("name") || !event["name"].is_string())
    return false;
  if (!filter.name.empty() && event["name"].get<std::string>() != filter.name) return false;
  if (!filter.since) return true;
  const auto time = engine::DateTime::ParseIso8601(event["time"].get<std::string>());
  // A time that cannot be parsed fails here, but passes when no since is set.
  return time && *time >= *filter.since;
}

int PrintFile(const std::string& path, const EventFilter& filter, std::ostream& out) {
  // A missing file yields no lines and counts 0.
  std::ifstream in(path);
  int printed = 0;
  for (std::string line; std::getline(in, line);)
    if (Passes(line, filter)) {
      out << line << '\n';
      ++printed;
    }
  return printed;
}

}  // namespace

int PrintEvents(const std::string& path, const EventFilter& filter, std::ostream& out) {
  return PrintFile(path + ".1", filter, out) + PrintFile(path, filter, out);
}

}  // namespace analytics
