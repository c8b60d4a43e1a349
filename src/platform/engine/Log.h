#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Receives every log line at or above its level.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

// The process-wide log. Components prefix their own lines ("### [ADS]: " and so on).
class Log {
 public:
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Registers a sink until RemoveSink.
  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);

  // Lines below this level are not written to stderr (default: Warning).
  static void SetStderrLevel(LogLevel level);
  // Also appends every line to this file (empty path: no file).
  static void SetFile(const std::string& path);
};

// Keeps every line written while it lives; tests assert on it.
class LogCapture : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(LogLevel level, std::string_view line) override;
  // True when a captured line contains the text.
  bool Contains(std::string_view text) const;
  // How many captured lines contain the text.
  int Count(std::string_view text) const;
  std::vector<std::string> Lines() const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace engine
