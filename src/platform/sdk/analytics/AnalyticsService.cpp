/*
 * Counts each logged event as sent or dropped, and writes the sent ones as JSON lines when a path
 * is set. The file is opened by the first event that needs it, not by Open.
 */
#include "platform/sdk/analytics/AnalyticsService.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace analytics {
namespace {

engine::DateTime Now() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->clock().UtcNow() : engine::DateTime::SystemUtcNow();
}

}  // namespace

AnalyticsService& AnalyticsService::Instance() {
  static AnalyticsService service;
  return service;
}

// Also resets the counters and turns collection back on, so a refusal must be set again
// afterwards.
void AnalyticsService::Open(const std::string& path) {
  *this = AnalyticsService{};
  _path = path;
}

void AnalyticsService::LogEvent(const std::string& name, const Parameters& parameters) {
  if (!_collecting) {
    ++_dropped;
    return;
  }
  ++_sent;
  if (!_path.empty()) Write(EventRecord(Now(), name, parameters).dump());
}

void AnalyticsService::Write(const std::string& line) {
  // One failed open stops further attempts until Open is called again.
  if (_unwritable) return;
  if (!_file) {
    std::string error;
    _file = engine::LogFile::Open(_path, kMaxFileBytes, &error);
    if (!_file) {
      _unwritable = true;
      engine::Log::Warning("Analytics: cannot write the event log " + _path + " (" + error +
                           "); events are not logged in this run");
      return;
    }
  }
  _file->WriteLine(line);
}

}  // namespace analytics
