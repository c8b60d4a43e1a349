#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogSink*> sinks;
  LogLevel stderrLevel = LogLevel::Warning;
  std::ofstream file;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "I";
    case LogLevel::Warning:
      return "W";
    case LogLevel::Error:
      return "E";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::vector<LogSink*> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel) {
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()),
                   line.data());
    }
    if (s.file.is_open()) s.file << '[' << LevelName(level) << "] " << line << '\n' << std::flush;
    sinks = s.sinks;
  }
  for (LogSink* sink : sinks) sink->Write(level, line);
}

void Log::AddSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().stderrLevel = level;
}

void Log::SetFile(const std::string& path) {
  std::lock_guard lock(State().mutex);
  State().file.close();
  if (!path.empty()) State().file.open(path, std::ios::app);
}

LogCapture::LogCapture() {
  Log::AddSink(this);
}

LogCapture::~LogCapture() {
  Log::RemoveSink(this);
}

void LogCapture::Write(LogLevel level, std::string_view line) {
  std::lock_guard lock(_mutex);
  _lines.emplace_back(level, std::string(line));
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const auto& l) {
    return l.second.find(text) != std::string::npos;
  }));
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> out;
  for (const auto& l : _lines) out.push_back(l.second);
  return out;
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _lines.clear();
}

}  // namespace engine
