#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/input/ScreenInsets.h"
#include "platform/sdk/consent/ConsentChoice.h"
#include "platform/sdk/review/ReviewError.h"

// What the command line asked for.
struct GameOptions {
  bool headless = false;
  std::string dataDir;  // empty: the default data folder
  std::string script;   // headless: a script file, "-" for standard input, empty for none
  uint64_t seed = 0;
  bool seedGiven = false;
  std::optional<engine::DateTime> now;
  std::string sceneFile;  // empty: data/scene.json next to the program
  // Where the remote values come from: an http(s):// or file:// address, a file path, or "none";
  // empty: data/remote-config.json.
  std::string remoteConfig;
  std::vector<std::string> installedApps;         // the partner apps the package manager reports
  std::optional<consent::ConsentChoice> consent;  // the privacy answer given before the start
  bool resetConsent = false;                      // forget the stored privacy choice first
  bool gaidError = false;                         // the advertising-id plug-in answers errors
  engine::ScreenInsets safeAreaInsets;            // a notch or system bars to keep clear of
  // The store's review service fails its request or launch step with this error.
  review::ReviewError reviewRequestError = review::ReviewError::None;
  review::ReviewError reviewLaunchError = review::ReviewError::None;
  // The reporting server's base address ("none": reporting off); unset: the scene's.
  std::optional<std::string> reportServer;
  std::string caFile;    // PEM certificates trusted besides the system's; empty: the scene's
  bool offline = false;  // the phone says it has no network
  bool vpnCheck = true;  // false: no VPN check (the automation of everything else)
  // false: no fading layer taking taps at the start (the same automation)
  bool startTransition = true;
  bool prefsCommand = false;               // "merge-idle prefs ..." was asked for
  std::vector<std::string> prefsArgs;      // the words after "prefs"
  bool analyticsCommand = false;           // "merge-idle analytics ..." was asked for
  std::vector<std::string> analyticsArgs;  // the words after "analytics"
  bool simulateCommand = false;            // "merge-idle simulate ..." was asked for
  std::vector<std::string> simulateArgs;   // the words after "simulate"
};

// Parses the command line. Returns nullopt with exitCode set when the program should stop
// (help, version, or an error already printed).
std::optional<GameOptions> ParseCommandLine(int argc, char** argv, int* exitCode);

// The data folder: --data-dir, else $XDG_DATA_HOME/merge-idle, else ~/.local/share/merge-idle.
std::string ResolveDataDir(const std::string& requested);
