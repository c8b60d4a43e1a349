#include "game/GameApp.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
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
  for (const auto& c : commands) {
    if (g_stopSignal) break;
    if (c.name == "dump") {
      std::cout << session.Dump().dump() << std::endl;
      continue;
    }
    if (std::string error = session.Run(c); !error.empty()) {
      std::cerr << "merge-idle: script line " << c.line << ": " << error << "\n";
      return 2;
    }
    if (c.name == "quit") break;
  }
  return 0;
}

// Runs the script, if any; in a window without a script the player plays until it closes.
int Play(GameSession& session, const GameOptions& options) {
  std::vector<ScriptCommand> commands;
  if (!options.script.empty()) {
    std::string text, error;
    auto parsed =
        ReadScript(options.script, &text, &error) ? ParseScript(text, &error) : std::nullopt;
    if (!parsed) {
      std::cerr << "merge-idle: " << error << "\n";
      return 2;
    }
    commands = std::move(*parsed);
  }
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

// The log of this run, appended to the earlier ones; a log grown past a few MiB is kept once as
// merge-idle.log.1 and a new one begins.
void OpenLogFile(const std::string& path) {
  constexpr std::uintmax_t kMaxLogBytes = 4u << 20;
  std::error_code ec;
  if (std::filesystem::file_size(path, ec) > kMaxLogBytes && !ec)
    std::filesystem::rename(path, path + ".1", ec);
  engine::Log::SetFile(path);
}

}  // namespace

int RunGame(const GameOptions& options) {
  std::string dataDir = ResolveDataDir(options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  OpenLogFile(dataDir + "/merge-idle.log");
  std::string error;
  auto store = engine::PrefsStore::Open(dataDir, &error);
  if (!store) {
    std::cerr << "merge-idle: " << error << "\n";
    return 1;
  }
  engine::PrefsStore::SetCurrent(store.get());
  if (!options.script.empty()) store->HoldCommits();
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);

  int code = 0;
  {
    GameSession session(options);
    if (!session.Build(&error)) {
      std::cerr << "merge-idle: " << error << "\n";
      code = 1;
    } else {
      session.SetStopFlag(&g_stopSignal);
      code = Play(session, options);
    }
  }
  if (code != 0)
    store->DiscardPending();
  else
    store->ReleaseCommits();
  engine::PrefsStore::SetCurrent(nullptr);
  return code;
}
