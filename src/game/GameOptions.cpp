/*
 * Turns the command line into a GameOptions and works out the data folder. The parser writes flags
 * and plain text straight into the options, and puts words that need a format check into
 * RawOptions; Check then converts those and stores the results. The subcommands' leftover words
 * are copied only after both stages pass, so a bad option stops a subcommand too. A failure prints
 * one message to standard error and gives nullopt with exit code 2, while help and version give
 * nullopt with 0.
 */
#include "game/GameOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <tuple>

#include "BuildSettings.h"
#include "game/ScriptCommands.h"
#include "platform/sdk/PackageManager.h"

namespace {

// The words of the options that are checked after parsing.
struct RawOptions {
  // An empty word here means the option was absent, because Check turns away options given an
  // empty value before it reads the rest.
  std::string seed;
  std::string now;
  std::string installedApps;
  std::string consent;
  std::string safeArea;
  std::string reportServer;
  std::string reviewRequestError;
  std::string reviewLaunchError;
};

std::string CheckSeed(const std::string& word, GameOptions& options) {
  // from_chars stops at the first character it cannot use and reports no error for that: "12x"
  // reads as 12 with end at the x. The comparison with the word's end is what rejects it, while ec
  // catches words without digits and numbers too large.
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), options.seed);
  if (ec != std::errc() || end != word.data() + word.size())
    return "--seed: not a whole number from 0 to 18446744073709551615: " + word;
  options.seedGiven = true;
  return {};
}

std::string CheckScript(const std::string& path) {
  // A dash stands for standard input, so there is no path to test.
  if (path == "-") return {};
  // The error-code overload keeps a failing lookup from throwing. Folders are tested first because
  // opening one for reading can succeed on Linux, which would let it through the next check.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "--script: " + path + " is a folder";
  if (!std::ifstream(path)) return "--script: cannot read " + path;
  return {};
}

// An error name of the store's review service, for --review-request-error and the like.
std::string CheckReviewError(const char* option, const std::string& word,
                             review::ReviewError* error) {
  // Without a word, *error keeps the value it already had.
  if (word.empty()) return {};
  const std::optional<review::ReviewError> parsed = review::ParseReviewError(word);
  if (!parsed) return std::string(option) + ": not a review error name: " + word;
  *error = *parsed;
  return {};
}

// Looks at the start of the word only; the rest of the address is not examined here.
bool IsReportServerAddress(const std::string& word) {
  return word == "none" || word.starts_with("https://") || word.starts_with("http://");
}

// The options' values that parsing alone lets through; an error text, empty when all is well.
std::string Check(const CLI::App& app, const RawOptions& raw, GameOptions& options) {
  // Lists the options that take a value, under the names ParseCommandLine registers. The names
  // must stay the same in both places, since count throws for a name the parser does not know. A
  // new option with a value needs a row here to have its empty form refused.
  const std::pair<const char*, const std::string*> words[] = {
      {"--data-dir", &options.dataDir},
      {"--script", &options.script},
      {"--scene", &options.sceneFile},
      {"--remote-config", &options.remoteConfig},
      {"--seed", &raw.seed},
      {"--now", &raw.now},
      {"--installed-apps", &raw.installedApps},
      {"--consent", &raw.consent},
      {"--safe-area", &raw.safeArea},
      {"--report-server", &raw.reportServer},
      {"--ca-file", &options.caFile},
      {"--review-request-error", &raw.reviewRequestError},
      {"--review-launch-error", &raw.reviewLaunchError}};
  // An absent option also leaves its word empty, so the count is what tells "--seed=" from no
  // --seed at all. The checks below can then take an empty word as not given.
  for (const auto& [name, value] : words)
    if (app.count(name) > 0 && value->empty()) return std::string(name) + ": the value is empty";
  if (app.count("--seed") > 0)
    if (std::string error = CheckSeed(raw.seed, options); !error.empty()) return error;
  if (!options.script.empty())
    if (std::string error = CheckScript(options.script); !error.empty()) return error;
  if (!raw.installedApps.empty()) {
    auto ids = engine::PackageManager::ParseAppIds(raw.installedApps);
    if (!ids)
      return "--installed-apps: not a comma-separated list of app ids: " + raw.installedApps;
    options.installedApps = std::move(*ids);
  }
  if (!raw.consent.empty()) {
    // The parsed result is stored before it is tested; an empty optional means the word was
    // malformed, and the caller then drops the options as a whole.
    options.consent = consent::ParseConsentChoice(raw.consent);
    if (!options.consent)
      return "--consent: not in the form ads=yes|no,analytics=yes|no: " + raw.consent;
  }
  // When the option is absent, options.reportServer stays as it was; "none" is stored as that very
  // word.
  if (app.count("--report-server") > 0) {
    if (!IsReportServerAddress(raw.reportServer))
      return "--report-server: not an http:// or https:// address, nor none: " + raw.reportServer;
    options.reportServer = raw.reportServer;
  }
  if (!raw.safeArea.empty()) {
    const auto insets = engine::ParseScreenInsets(raw.safeArea);
    if (!insets) return "--safe-area: not four pixel counts LEFT,TOP,RIGHT,BOTTOM: " + raw.safeArea;
    options.safeAreaInsets = *insets;
  }
  // Each tuple pairs an option's name with its word and the field that receives the parsed error,
  // so both options share one check.
  for (const auto& [name, word, error] :
       {std::tuple{"--review-request-error", &raw.reviewRequestError, &options.reviewRequestError},
        std::tuple{"--review-launch-error", &raw.reviewLaunchError, &options.reviewLaunchError}})
    if (std::string fault = CheckReviewError(name, *word, error); !fault.empty()) return fault;
  if (!raw.now.empty()) {
    options.now = engine::DateTime::ParseIso8601(raw.now);
    if (!options.now) return "--now: not a UTC time in the form YYYY-MM-DDTHH:MM:SS: " + raw.now;
  }
  return {};
}

}  // namespace

// Writes *exitCode only when it returns nullopt; on success the caller's value is left alone.
std::optional<GameOptions> ParseCommandLine(int argc, char** argv, int* exitCode) {
  // The parser keeps references to these two objects and fills them during parse, so they are
  // declared before it and must outlive it.
  GameOptions options;
  RawOptions raw;
  CLI::App app{"merge-idle: a merge-idle game with two worlds, crates, merging and idle income",
               "merge-idle"};
  app.set_version_flag("--version", std::string("merge-idle ") + build_settings::kVersion);
  app.add_flag("--headless", options.headless, "Run without a window (automation, tests)");
  app.add_option("--data-dir", options.dataDir,
                 "Folder of the saved game (default $XDG_DATA_HOME/merge-idle)");
  app.add_option("--script", options.script,
                 "Run the commands of this file ('-' for standard input), then quit");
  app.add_option("--seed", raw.seed, "Seed of the random generator, for exact replays");
  app.add_option("--now", raw.now, "Start the game clock at this UTC time (YYYY-MM-DDTHH:MM:SS)");
  app.add_option("--scene", options.sceneFile,
                 "Scene description to load (default data/scene.json)");
  app.add_option("--remote-config", options.remoteConfig,
                 "Remote configuration: an http(s):// or file:// address, a file path, or none "
                 "(default data/remote-config.json)");
  app.add_option("--installed-apps", raw.installedApps,
                 "Apps the phone reports as installed: ID[,ID...] (default none)");
  app.add_option("--consent", raw.consent,
                 "Answer the privacy question before the start: ads=yes|no,analytics=yes|no "
                 "(kept as the player's choice)");
  app.add_flag("--reset-consent", options.resetConsent,
               "Forget the stored privacy choice, so the player is asked again");
  app.add_flag("--gaid-error", options.gaidError,
               "The advertising-id plug-in answers with an error (asked again every 5 s)");
  app.add_option("--safe-area", raw.safeArea,
                 "Keep the interface this many pixels from the screen's edges, as a phone's notch "
                 "would: LEFT,TOP,RIGHT,BOTTOM (default 0,0,0,0)");
  app.add_option("--report-server", raw.reportServer,
                 "Base address of the reporting server (progress reports, user check), or none "
                 "(default: the scene's reportServer.baseAddress)");
  app.add_option("--ca-file", options.caFile,
                 "PEM certificates trusted besides the system's, for the reporting server and the "
                 "remote configuration (default: the scene's remoteConfig.caFile)");
  app.add_option("--review-request-error", raw.reviewRequestError,
                 "The store's review service fails the request for the review flow with this "
                 "error: API_NOT_AVAILABLE, STORE_NOT_FOUND, INVALID_REQUEST, NETWORK_ERROR or "
                 "INTERNAL_ERROR");
  app.add_option("--review-launch-error", raw.reviewLaunchError,
                 "The store's review service fails the launch of the review flow with this error "
                 "(the same names)");
  app.add_flag("--offline", options.offline,
               "The phone has no network: every request fails, the consent waits for the network");
  // The callback runs when the flag is given and turns the setting off; binding the field directly
  // would store true instead.
  app.add_flag_callback(
      "--no-vpn-check", [&options] { options.vpnCheck = false; },
      "Leave the VPN check out: no blocking layer at the start (tests of the rest of the game)");
  app.add_flag_callback(
      "--no-start-transition", [&options] { options.startTransition = false; },
      "Leave the start-up transition out: no black layer taking taps while it fades (tests of "
      "the rest of the game)");

  auto* prefs = app.add_subcommand(
      "prefs", "Inspect the preference store, read-only: list | get KEY | dump [--decrypt]");
  // Parsing stops at the first word the subcommand does not know, and the rest is kept as it
  // stands: "prefs get KEY" leaves get and KEY for prefsArgs. Global options therefore have to
  // come before the subcommand.
  prefs->prefix_command();
  auto* events = app.add_subcommand(
      "analytics",
      "Print the analytics events that left the game, read-only: [--since ISO] [--name NAME]");
  events->prefix_command();
  auto* simulate = app.add_subcommand(
      "simulate",
      "A bot plays the game headless and the economy is plotted: --hours H [--policy idle|casual|"
      "greedy] [--seed N] [--fps F] [--out DIR] [--scene FILE] [--remote-config SRC] [--sessions "
      "\"play 20m, away 3h\"], or --compare DIR_A DIR_B --out DIR (see simulate --help)");
  simulate->prefix_command();
  // With the parser's own help flag removed, --help is an unknown word here and travels on in
  // simulateArgs.
  simulate->set_help_flag();  // its own --help lists its options
  app.footer(ScriptCommandHelp());

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // The library reports help and version by throwing as well, with exit code 0; app.exit prints
    // their text and returns that code.
    if (e.get_exit_code() == 0) {  // --help, --version
      *exitCode = app.exit(e);
    } else {
      std::cerr << "merge-idle: " << e.what() << " (see --help)\n";
      *exitCode = 2;
    }
    return std::nullopt;
  }
  // Runs after parse because it needs the filled words and the option counts. It returns at the
  // first fault, so a command line with two mistakes reports one of them.
  if (std::string error = Check(app, raw, options); !error.empty()) {
    std::cerr << "merge-idle: " << error << "\n";
    *exitCode = 2;
    return std::nullopt;
  }
  // parsed is true only if the subcommand was named on the command line, so without one the game
  // options are returned with no command set.
  if (prefs->parsed()) {
    options.prefsCommand = true;
    options.prefsArgs = prefs->remaining();
  }
  if (events->parsed()) {
    options.analyticsCommand = true;
    options.analyticsArgs = events->remaining();
  }
  if (simulate->parsed()) {
    options.simulateCommand = true;
    options.simulateArgs = simulate->remaining();
  }
  return options;
}

// Takes the first that is not empty: the requested folder exactly as given, XDG_DATA_HOME with
// /merge-idle added, then the usual place under HOME.
std::string ResolveDataDir(const std::string& requested) {
  if (!requested.empty()) return requested;
  // A variable set to an empty text counts as unset, which keeps the path from starting at the
  // root folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/merge-idle";
  const char* home = std::getenv("HOME");
  // With HOME missing or empty the result is ./.local/share/merge-idle, relative to the working
  // directory.
  return std::string(home && *home ? home : ".") + "/.local/share/merge-idle";
}
