#include "game/GameApp.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "game/GameSession.h"
#include "game/ScriptCommand.h"
#include "game/WindowFrontEnd.h"
#include "platform/engine/Log.h"
#include "platform/store/PrefsStore.h"

namespace {

std::atomic<bool> g_stopSignal{false};

void OnStopSignal(int) {
  g_stopSignal = true;
}

bool ReadScript(const std::string& path, std::string* text, std::string* error) {
  std::stringstream buffer;
  if (path == "-") {
    buffer << std::cin.rdbuf();
  } else {
    std::ifstream in(path);
    if (!in) {
      *error = "cannot read script " + path;
      return false;
    }
    buffer << in.rdbuf();
  }
  *text = buffer.str();
  return true;
}

int RunScript(GameSession& session, const std::vector<ScriptCommand>& commands) {
  session.Start();
  session.SetDumpOutput(&std::cout);
  for (const auto& c : commands) {
    if (g_stopSignal) break;
    if (std::string error = session.Run(c); !error.empty()) {
      std::cerr << "merge-idle: script line " << c.line << ": " << error << "\n";
      return 2;
    }
    if (session.HasQuit()) break;
  }
  return 0;
}

// The script's commands, none without a script; nullopt once it has said why they cannot be run.
std::optional<std::vector<ScriptCommand>> LoadScript(const GameOptions& options) {
  if (options.script.empty()) return std::vector<ScriptCommand>{};
  std::string text, error;
  auto parsed =
      ReadScript(options.script, &text, &error) ? ParseScript(text, &error) : std::nullopt;
  if (!parsed) std::cerr << "merge-idle: " << error << "\n";
  return parsed;
}

// Runs the script, if any; in a window without a script the player plays until it closes.
int Play(GameSession& session, const GameOptions& options,
         const std::vector<ScriptCommand>& commands) {
  std::unique_ptr<WindowFrontEnd> window;
  if (!options.headless) {
    std::string error;
    window = WindowFrontEnd::Open(session, &error);
    if (!window) {
      std::cerr << "merge-idle: " << error << "\n";
      return 1;
    }
    session.SetScreenshotTaker([&](const std::string& path) { return window->Screenshot(path); });
  }
  int code = RunScript(session, commands);
  if (code == 0 && window && options.script.empty()) window->Play([] { return !g_stopSignal; });
  if (code == 0) session.GoToBackgroundAndQuit();
  return code;
}

// The log of this run, appended to the earlier ones. A log that cannot be written leaves the
// game running without one.
void OpenLogFile(const std::string& path) {
  std::string error;
  if (!engine::Log::SetFile(path, &error))
    std::cerr << "merge-idle: warning: cannot write the log " << path << " (" << error
              << "); the game runs without a log file\n";
}

}  // namespace

int RunGame(const GameOptions& options) {
  // A script that cannot run stops before the data folder is touched.
  const std::optional<std::vector<ScriptCommand>> commands = LoadScript(options);
  if (!commands) return 2;
  std::string dataDir = ResolveDataDir(options.dataDir);
  std::string error;
  // The store first: its lock keeps a second game away from the folder, its log included.
  auto store = engine::PrefsStore::Open(dataDir, &error);
  if (!store) {
    std::cerr << "merge-idle: " << error << "\n";
    return 1;
  }
  OpenLogFile(dataDir + "/merge-idle.log");
  engine::PrefsStore::SetCurrent(store.get());
  if (!options.script.empty()) store->HoldCommits();
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);

  int code = 0;
  {
    GameSession session(options, dataDir);
    if (!session.Build(&error)) {
      // Refused like a script that cannot run: the scene description is the user's to mend.
      std::cerr << "merge-idle: " << error << "\n";
      code = 2;
    } else {
      session.SetStopFlag(&g_stopSignal);
      code = Play(session, options, *commands);
    }
  }
  if (code != 0)
    store->DiscardPending();
  else
    store->ReleaseCommits();
  engine::PrefsStore::SetCurrent(nullptr);
  engine::Log::ReportRepeats();
  engine::Log::SetFile("");
  return code;
}
