#include "game/GameOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "BuildSettings.h"

std::optional<GameOptions> ParseCommandLine(int argc, char** argv, int* exitCode) {
  GameOptions options;
  CLI::App app{"merge-idle: a merge-idle game with two worlds, crates, merging and idle income",
               "merge-idle"};
  app.set_version_flag("--version", std::string("merge-idle ") + build_settings::kVersion);
  app.add_flag("--headless", options.headless, "Run without a window (automation, tests)");
  app.add_option("--data-dir", options.dataDir,
                 "Folder of the saved game (default $XDG_DATA_HOME/merge-idle)");
  app.add_option("--script", options.script,
                 "Run the commands of this file ('-' for standard input), then quit");
  app.add_option("--seed", options.seed, "Seed of the random generator, for exact replays");
  std::string now;
  app.add_option("--now", now, "Start the game clock at this UTC time (YYYY-MM-DDTHH:MM:SS)");
  app.add_option("--scene", options.sceneFile,
                 "Scene description to load (default data/scene.json)");

  auto* prefs = app.add_subcommand(
      "prefs", "Inspect the preference store, read-only: list | get KEY | dump [--decrypt]");
  prefs->prefix_command();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    *exitCode = app.exit(e);
    return std::nullopt;
  }
  options.seedGiven = app.count("--seed") > 0;
  if (!now.empty()) {
    options.now = engine::DateTime::ParseIso8601(now);
    if (!options.now) {
      std::cerr << "merge-idle: --now: not a UTC time in the form YYYY-MM-DDTHH:MM:SS: " << now
                << "\n";
      *exitCode = 2;
      return std::nullopt;
    }
  }
  if (prefs->parsed()) {
    options.prefsCommand = true;
    options.prefsArgs = prefs->remaining();
  }
  return options;
}

std::string ResolveDataDir(const std::string& requested) {
  if (!requested.empty()) return requested;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/merge-idle";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/merge-idle";
}
