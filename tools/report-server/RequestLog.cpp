/*
 * Turns each request into one line of JSON and appends it to the log file. OrderedQuery splits the
 * raw target into pairs, which the caller hands to Record; Record stamps the time, has RequestLine
 * build the text with IsoUtc, and writes it under the mutex.
 */
#include "RequestLog.h"

#include <httplib.h>

#include <ctime>
#include <nlohmann/json.hpp>

namespace report_server {

QueryPairs OrderedQuery(const std::string& target) {
  QueryPairs pairs;
  const size_t mark = target.find('?');
  if (mark == std::string::npos) return pairs;
  const std::string query = target.substr(mark + 1);
  size_t start = 0;
  // For "a=1&b=2" start goes 0, 4, 8 and the loop ends past size 7. Empty items, as in "a&&b" or
  // after a last '&', are skipped.
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string item = query.substr(start, end - start);
    if (!item.empty()) {
      const size_t eq = item.find('=');
      // Only the first '=' splits, so "a=b=c" gives "a" and "b=c"; without one the whole item is
      // the name.
      const std::string name = item.substr(0, eq);
      const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
      // Decoding follows splitting, so an encoded %26 or %3D stays part of its text; true also
      // turns '+' into a space.
      pairs.emplace_back(httplib::detail::decode_url(name, true),
                         httplib::detail::decode_url(value, true));
    }
    start = end + 1;
  }
  return pairs;
}

std::string IsoUtc(std::chrono::system_clock::time_point time) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char millis[8];
  std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(ms % 1000));
  return std::string(text, n) + millis;
}

std::string RequestLine(std::chrono::system_clock::time_point time, const std::string& path,
                        const QueryPairs& query) {
  nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
  // Two-element arrays instead of object keys keep repeated names and their order.
  for (const auto& [name, value] : query) pairs.push_back({name, value});
  const nlohmann::ordered_json line = {{"time", IsoUtc(time)}, {"path", path}, {"query", pairs}};
  // Decoded bytes may not be valid UTF-8; replace substitutes them where dump would otherwise
  // throw.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

RequestLog::RequestLog(const std::string& path) : _out(path, std::ios::app) {}

void RequestLog::Record(const std::string& path, const QueryPairs& query) {
  const std::string line = RequestLine(std::chrono::system_clock::now(), path, query);
  std::lock_guard lock(_mutex);
  _out << line << '\n';
  _out.flush();
}

}  // namespace report_server
