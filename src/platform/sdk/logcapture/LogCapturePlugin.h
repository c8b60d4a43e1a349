#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"

namespace logcapture {

// Stand-in for the native log-capture plug-in. While its log service runs it keeps the game's
// log lines (the most recent kMaxLines); asked to intercept the logs, it writes a redacted copy of
// them (see LogRedactor) as a file in the data folder, logs where, and tells its listener. Main
// thread only, except that lines may be logged from any thread.
class LogCapturePlugin {
 public:
  static constexpr size_t kMaxLines = 5000;
  static constexpr const char* kFilePrefix = "captured-log-";

  // Told the path of each copy written.
  using SavedListener = std::function<void(const std::string& path)>;

  static LogCapturePlugin& Instance();
  ~LogCapturePlugin();

  // Starts afresh, the service stopped: copies go to `dataFolder` (empty: none are written).
  void Configure(const std::string& dataFolder);
  void SetSavedListener(SavedListener listener) { _onSaved = std::move(listener); }

  // The log service, with its notification under the given icon name.
  void startLogService(const std::string& notificationIcon);
  void stopLogService();
  // A redacted copy of the captured lines; of those captured at or after `sinceUnixMillis` only,
  // in the second form. The path of the copy, empty when none could be written (logged).
  std::string interceptLogs();
  std::string interceptLogs(int64_t sinceUnixMillis);

  bool IsRunning() const { return _sink != nullptr; }
  const std::string& notificationIcon() const { return _notificationIcon; }
  const std::string& lastCopy() const { return _lastCopy; }

 private:
  struct Line {
    int64_t unixMillis;
    engine::LogLevel level;
    std::string text;
  };
  class Sink;

  std::string WriteCopy(int64_t sinceUnixMillis);
  std::string CopyPath() const;
  std::deque<Line> Snapshot(int64_t sinceUnixMillis) const;

  std::string _dataFolder;
  std::string _notificationIcon;
  std::string _lastCopy;
  SavedListener _onSaved;
  std::unique_ptr<Sink> _sink;
  mutable std::mutex _mutex;  // guards _lines
  std::deque<Line> _lines;
};

}  // namespace logcapture
