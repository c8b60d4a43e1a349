#pragma once

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace report_server {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// The parameters of a request target ("/p?a=1&b=2"), decoded, in the order they were sent.
QueryPairs OrderedQuery(const std::string& target);

// "2026-01-02T03:04:05.678Z"
std::string IsoUtc(std::chrono::system_clock::time_point time);

// The line recorded for one request: {"time":…,"path":…,"query":[[name,value],…]}.
std::string RequestLine(std::chrono::system_clock::time_point time, const std::string& path,
                        const QueryPairs& query);

// Appends one JSON line per request to a file, flushed at once so that readers see it.
class RequestLog {
 public:
  explicit RequestLog(const std::string& path);
  bool ok() const { return _out.good(); }
  void Record(const std::string& path, const QueryPairs& query);

 private:
  std::mutex _mutex;
  std::ofstream _out;
};

}  // namespace report_server
