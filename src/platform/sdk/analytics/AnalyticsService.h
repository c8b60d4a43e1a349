#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/LogFile.h"
#include "platform/sdk/analytics/AnalyticsEvent.h"

namespace analytics {

// Stand-in for the analytics service: every event that leaves the app is appended as one JSON
// line to the event log (analytics.jsonl in the data folder), which is kept within a size as the
// game's log is. While collection is off (the player refused usage analytics) events are
// dropped unwritten. A log that cannot be written is warned about once; the events are then
// counted as sent and go nowhere. Main thread only.
class AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  static AnalyticsService& Instance();

  // Starts afresh with the event log at `path` (empty: no log), collection on.
  void Open(const std::string& path);
  void SetAnalyticsCollectionEnabled(bool enabled) { _collecting = enabled; }
  bool collectionEnabled() const { return _collecting; }

  void LogEvent(const std::string& name, const Parameters& parameters);
  // Events that left the app, and those dropped while collection was off.
  uint64_t sent() const { return _sent; }
  uint64_t dropped() const { return _dropped; }

 private:
  void Write(const std::string& line);

  std::string _path;
  std::unique_ptr<engine::LogFile> _file;
  bool _unwritable = false;
  bool _collecting = true;
  uint64_t _sent = 0;
  uint64_t _dropped = 0;
};

// The engine's own usage analytics (device statistics and event collection), switched by the
// player's analytics answer.
struct UsageAnalytics {
  static inline bool enabled = false;
};

}  // namespace analytics
