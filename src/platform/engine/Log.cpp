/*
 * Sends log lines to stderr, an optional file and registered sinks. A warning or error whose text
 * was seen before is only counted for stderr and the file, and ReportRepeats later writes the
 * counts and forgets the texts; sinks still get each line as it comes. One mutex guards the shared
 * state, and sinks are called after it is released.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/engine/LogFile.h"

namespace engine {
namespace {

// A warning or error text seen before, and how many times it came again since.
struct Repeat {
  LogLevel level;
  std::string text;
  // The first appearance is not counted.
  int64_t count = 0;
};

// Distinct texts remembered; past this, new texts are written every time.
constexpr size_t kMaxRemembered = 1024;

struct LogState {
  std::mutex mutex;
  // Not owned: a sink has to be removed before it is deleted, as LogCapture does in its
  // destructor.
  std::vector<LogSink*> sinks;
  LogLevel stderrLevel = LogLevel::Warning;
  std::unique_ptr<LogFile> file;
  std::vector<Repeat> repeats;
  // Maps a text to its position in repeats, so the two must be filled and cleared together.
  std::unordered_map<std::string, size_t> repeatIndex;
};

LogState& State() {
  // Built on first use, so logging also works while other static objects are being constructed.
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

// True when the line is a warning or error written before: then it is only counted.
bool CountRepeat(LogState& s, LogLevel level, std::string_view line) {
  if (level < LogLevel::Warning) return false;
  std::string text(line);
  if (auto found = s.repeatIndex.find(text); found != s.repeatIndex.end()) {
    // The text alone is the key: a warning that comes again as an error is counted under the
    // warning.
    ++s.repeats[found->second].count;
    return true;
  }
  if (s.repeats.size() < kMaxRemembered) {
    // The size before the push is the index the new entry gets.
    s.repeatIndex.emplace(text, s.repeats.size());
    s.repeats.push_back({level, std::move(text)});
  }
  return false;
}

void WriteOut(LogState& s, LogLevel level, std::string_view line) {
  if (level >= s.stderrLevel) {
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()),
                 line.data());
  }
  // The stderr level does not apply to the file, which gets all levels.
  if (s.file) s.file->WriteLine(std::string("[") + LevelName(level) + "] " + std::string(line));
}

void ToSinks(const std::vector<LogSink*>& sinks, LogLevel level, std::string_view line) {
  for (LogSink* sink : sinks) sink->Write(level, line);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::vector<LogSink*> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (!CountRepeat(s, level, line)) WriteOut(s, level, line);
    // Copied so that sinks run without the lock; a sink that logs would otherwise block on the
    // mutex its own thread holds.
    sinks = s.sinks;
  }
  ToSinks(sinks, level, line);
}

// A warning logged four times was written once and has count 3, giving "repeated 3 more times: "
// and its text. Texts that came only once are not reported.
void Log::ReportRepeats() {
  LogState& s = State();
  std::vector<Repeat> reported;
  std::vector<LogSink*> sinks;
  {
    std::lock_guard lock(s.mutex);
    for (const Repeat& r : s.repeats) {
      if (r.count == 0) continue;
      const char* times = r.count == 1 ? " more time: " : " more times: ";
      reported.push_back({r.level, "repeated " + std::to_string(r.count) + times + r.text});
      // Bypasses Write, so the report is not itself remembered as a text.
      WriteOut(s, r.level, reported.back().text);
    }
    // From here a known text counts as new and is written in full next time.
    s.repeats.clear();
    s.repeatIndex.clear();
    sinks = s.sinks;
  }
  for (const Repeat& r : reported) ToSinks(sinks, r.level, r.text);
}

void Log::AddSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  // Removes all entries of the sink, even if it was added more than once.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().stderrLevel = level;
}

// An empty path just stops file logging and counts as success. If opening fails, the previous file
// is already gone and logging goes on without one.
bool Log::SetFile(const std::string& path, std::string* error, std::uintmax_t maxBytes) {
  std::lock_guard lock(State().mutex);
  State().file.reset();
  if (path.empty()) return true;
  std::string reason;
  State().file = LogFile::Open(path, maxBytes, &reason);
  if (!State().file && error) *error = reason;
  return State().file != nullptr;
}

LogCapture::LogCapture() {
  Log::AddSink(this);
}

LogCapture::~LogCapture() {
  Log::RemoveSink(this);
}

void LogCapture::Write(LogLevel level, std::string_view line) {
  // Needs its own lock, since sinks are called outside the log's mutex and possibly from several
  // threads.
  std::lock_guard lock(_mutex);
  _lines.emplace_back(level, std::string(line));
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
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
