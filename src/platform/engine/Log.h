#pragma once

#include <cstdint>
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
// A warning or error with the same text as an earlier one reaches stderr and the file only the
// first time; ReportRepeats then says how often it came again. Sinks receive every line.
class Log {
 public:
  // The size the log file keeps to (past it the file is kept once as PATH.1).
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Registers a sink until RemoveSink.
  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);

  // Lines below this level are not written to stderr (default: Warning).
  static void SetStderrLevel(LogLevel level);
  // Also appends every line to this file (empty path: no file); false and the reason when it
  // cannot be written, and then there is no file.
  static bool SetFile(const std::string& path, std::string* error = nullptr,
                      std::uintmax_t maxBytes = kMaxFileBytes);
  // Writes, for each warning or error that came again, one line with how many more times it
  // came, and forgets them: the next repeat is written again.
  static void ReportRepeats();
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
