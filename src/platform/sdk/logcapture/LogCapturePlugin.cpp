/*
 * Collects log lines in memory and writes them out as a masked text file on request. A Sink
 * registered with the engine's log appends each line to a shared queue under _mutex; Snapshot
 * copies the wanted lines under the same lock, and WriteCopy then masks, saves and announces them
 * without it. Stopping the service only removes the sink, so lines already held can still be
 * written until Configure clears them.
 */
#include "platform/sdk/logcapture/LogCapturePlugin.h"

#include <chrono>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/sdk/AtomicFile.h"
#include "platform/sdk/logcapture/LogRedactor.h"

namespace logcapture {
namespace {

int64_t NowUnixMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

char LevelLetter(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info:
      return 'I';
    case engine::LogLevel::Warning:
      return 'W';
    case engine::LogLevel::Error:
      return 'E';
  }
  return '?';
}

// "2027-01-02T17:05:09.5" -> "20270102-170509": the game's clock, so a scripted run names its copy
// the same way every time.
std::string Stamp() {
  engine::Engine* engine = engine::Engine::Current();
  const engine::DateTime now = engine ? engine->clock().UtcNow() : engine::DateTime::SystemUtcNow();
  std::string stamp;
  // The first 19 characters end at the seconds, so the fraction is left out of the name.
  for (char c : now.ToIso8601().substr(0, 19))
    if (c != '-' && c != ':') stamp += c == 'T' ? '-' : c;
  return stamp;
}

}  // namespace

// Registers itself for as long as it exists, so holding a Sink is what it means for the service to
// run.
class LogCapturePlugin::Sink : public engine::LogSink {
 public:
  explicit Sink(LogCapturePlugin& plugin) : _plugin(plugin) { engine::Log::AddSink(this); }
  ~Sink() override { engine::Log::RemoveSink(this); }
  void Write(engine::LogLevel level, std::string_view line) override {
    std::lock_guard lock(_plugin._mutex);
    _plugin._lines.push_back({NowUnixMillis(), level, std::string(line)});
    if (_plugin._lines.size() > kMaxLines) _plugin._lines.pop_front();
  }

 private:
  LogCapturePlugin& _plugin;
};

LogCapturePlugin& LogCapturePlugin::Instance() {
  static LogCapturePlugin plugin;
  return plugin;
}

LogCapturePlugin::~LogCapturePlugin() = default;

void LogCapturePlugin::Configure(const std::string& dataFolder) {
  // The sink goes before the queue is cleared; otherwise a line logged by another thread could
  // slip in after the clearing.
  _sink.reset();
  {
    std::lock_guard lock(_mutex);
    _lines.clear();
  }
  _dataFolder = dataFolder;
  _notificationIcon.clear();
  _lastCopy.clear();
  _onSaved = nullptr;
}

void LogCapturePlugin::startLogService(const std::string& notificationIcon) {
  _notificationIcon = notificationIcon;
  if (!_sink) _sink = std::make_unique<Sink>(*this);
  engine::Log::Info("Log capture: the log service runs (notification icon " + notificationIcon +
                    ")");
}

void LogCapturePlugin::stopLogService() {
  if (!_sink) return;
  // Logged while the sink is still registered, so the stop itself can appear in a later copy.
  engine::Log::Info("Log capture: the log service stops");
  _sink.reset();
}

std::string LogCapturePlugin::interceptLogs() {
  // Zero is the start of 1970, so no line stamped by a present-day clock is left out.
  return WriteCopy(0);
}

std::string LogCapturePlugin::interceptLogs(int64_t sinceUnixMillis) {
  return WriteCopy(sinceUnixMillis);
}

std::string LogCapturePlugin::WriteCopy(int64_t sinceUnixMillis) {
  if (_dataFolder.empty()) {
    engine::Log::Warning("Log capture: no data folder; the captured log is not written");
    return {};
  }
  // Works on a copy because Sink::Write takes the same non-recursive mutex: logging below with the
  // lock held could deadlock.
  const std::deque<Line> lines = Snapshot(sinceUnixMillis);
  const LogRedactor redactor;
  std::string text = "merge-idle log, " + std::to_string(lines.size()) +
                     " lines captured (secrets and identifiers masked)\n";
  for (const Line& line : lines)
    text += std::string(1, LevelLetter(line.level)) + " " + redactor.Redact(line.text) + "\n";
  const std::string path = CopyPath();
  std::string error;
  if (!engine::WriteFileAtomically(path, text, &error)) {
    engine::Log::Warning("Log capture: the captured log is not written: " + error);
    return {};
  }
  _lastCopy = path;
  engine::Log::Info("Log capture: the captured log is saved as " + path);
  if (_onSaved) _onSaved(path);
  return path;
}

std::string LogCapturePlugin::CopyPath() const {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(_dataFolder, ec);
  const std::string base = (ec ? _dataFolder : folder.string()) + "/" + kFilePrefix + Stamp();
  std::string path = base + ".txt";
  // The stamp is exact only to the second, so a second copy within it ends in "-2.txt" and a third
  // in "-3.txt". An existence check that fails counts as no file and ends the loop.
  for (int n = 2; std::filesystem::exists(path, ec); ++n)
    path = base + "-" + std::to_string(n) + ".txt";
  return path;
}

std::deque<LogCapturePlugin::Line> LogCapturePlugin::Snapshot(int64_t sinceUnixMillis) const {
  std::lock_guard lock(_mutex);
  std::deque<Line> lines;
  for (const Line& line : _lines)
    if (line.unixMillis >= sinceUnixMillis) lines.push_back(line);
  return lines;
}

}  // namespace logcapture
