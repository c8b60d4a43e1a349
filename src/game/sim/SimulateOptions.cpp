/*
 * Turns the words after "simulate" into a SimulateOptions, or into a message and an exit status.
 * CLI11 fills texts straight into the options and keeps hours, seed, fps and sessions as raw
 * words. Check then converts those words and enforces their ranges, so a bad number gets a message
 * of this program's own wording. The first complaint wins: each check returns its text, and an
 * empty text means the options can be used.
 */
#include "game/sim/SimulateOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <ostream>

#include "game/ScriptWords.h"

namespace {

// The longest run: a simulated month.
constexpr double kMaxHours = 24 * 31;
constexpr int kMaxFps = 120;

// Options that need a range or a format check stay text here until CheckRun converts them. Which
// ones were given at all is asked of the CLI11 app, so the defaults in SimulateOptions stand for
// those left out.
struct RawSimulateWords {
  std::string hours;
  std::string seed;
  std::string fps;
  std::string sessions;
};

// Converts and checks the options of a run, writing into `o` as it goes. After a returned message
// `o` may be partly filled, and ParseSimulateArgs then drops it.
std::string CheckRun(const CLI::App& app, const RawSimulateWords& raw, SimulateOptions& o) {
  if (app.count("--hours") == 0) return "--hours is required (the game time to simulate)";
  // Written as !(hours > 0) rather than hours <= 0 so that a NaN, which fails each comparison, is
  // refused too.
  if (!ParseDouble(raw.hours, &o.hours) || !(o.hours > 0) || o.hours > kMaxHours)
    return "--hours: not a number of hours above 0 and at most 744 (31 days): " + raw.hours;
  if (std::find(PolicyNames().begin(), PolicyNames().end(), o.policy) == PolicyNames().end())
    return "--policy: not idle, casual or greedy: " + o.policy;
  if (app.count("--seed") > 0) {
    auto [end, ec] = std::from_chars(raw.seed.data(), raw.seed.data() + raw.seed.size(), o.seed);
    // The whole word has to be consumed: "12x" parses as 12 but stops at the x, so it is refused.
    // A minus sign or a value beyond 64 bits shows up in `ec`.
    if (ec != std::errc() || end != raw.seed.data() + raw.seed.size() || raw.seed.empty())
      return "--seed: not a whole number from 0 to 18446744073709551615: " + raw.seed;
  }
  if (app.count("--fps") > 0 && (!ParseInt(raw.fps, &o.fps) || o.fps < 1 || o.fps > kMaxFps))
    return "--fps: not a whole number from 1 to 120: " + raw.fps;
  if (app.count("--sessions") > 0) {
    std::string error;
    auto plan = ParseSessionPlan(raw.sessions, &error);
    if (!plan) return "--sessions: " + error;
    o.sessions = std::move(*plan);
    o.sessionsText = raw.sessions;
  }
  if (!o.sceneFile.empty() && !std::filesystem::is_regular_file(o.sceneFile))
    return "--scene: no such file: " + o.sceneFile;
  return {};
}

std::string CheckCompare(const SimulateOptions& o) {
  for (const std::string& folder : o.compare)
    if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / "timeline.csv"))
      return "--compare: " + folder + " holds no timeline.csv of a simulation";
  return {};
}

std::string Check(const CLI::App& app, const RawSimulateWords& raw, SimulateOptions& o) {
  const std::pair<const char*, const std::string*> words[] = {{"--out", &o.out},
                                                              {"--scene", &o.sceneFile},
                                                              {"--remote-config", &o.remoteConfig},
                                                              {"--policy", &o.policy}};
  // An empty scene or remote configuration means the shipped one, so an option given with an empty
  // value would silently act as if it were left out. It is refused here instead, in both modes.
  for (const auto& [name, value] : words)
    if (app.count(name) > 0 && value->empty()) return std::string(name) + ": the value is empty";
  // A comparison leaves the run options unchecked, so --hours is not required with it. CLI11 has
  // already made sure that exactly two folders were given.
  if (!o.compare.empty()) return CheckCompare(o);
  return CheckRun(app, raw, o);
}

}  // namespace

const std::vector<std::string>& PolicyNames() {
  static const std::vector<std::string> names{"idle", "casual", "greedy"};
  return names;
}

std::optional<SimulateOptions> ParseSimulateArgs(const std::vector<std::string>& args,
                                                 std::ostream& out, std::ostream& err,
                                                 int* exitCode) {
  SimulateOptions o;
  RawSimulateWords raw;
  CLI::App app{"Bots play the real game headless and the economy is written out and plotted",
               "merge-idle simulate"};
  app.add_option("--hours", raw.hours, "Game time to simulate, in hours");
  app.add_option("--policy", o.policy, "The bot: idle, casual or greedy (default casual)");
  app.add_option("--seed", raw.seed, "Seed of the game's and the bot's random draws (default 1)");
  app.add_option("--fps", raw.fps, "Frames per second of game time (default 10)");
  app.add_option("--out", o.out, "Folder for timeline.csv, events.csv, summary.json, balance.png");
  app.add_option("--scene", o.sceneFile, "Scene description (default data/scene.json)");
  app.add_option("--remote-config", o.remoteConfig,
                 "Remote configuration: an address, a file path or none");
  app.add_option("--sessions", raw.sessions,
                 "Play and away periods, repeated: \"play 20m, away 3h\" (default: always play)");
  app.add_option("--compare", o.compare, "Plot two run folders side by side: DIR_A DIR_B")
      ->expected(2);
  // CLI11's parse of a vector takes the words from the back, so they are handed over in reverse
  // order.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    *exitCode = e.get_exit_code() == 0 ? app.exit(e, out, err) : 2;
    // Help arrives as a ParseError as well, with exit code 0: app.exit prints it to `out` and no
    // complaint follows. Every real parse error becomes status 2.
    if (*exitCode != 0) err << "merge-idle simulate: " << e.what() << " (see --help)\n";
    return std::nullopt;
  }
  if (std::string error = Check(app, raw, o); !error.empty()) {
    err << "merge-idle simulate: " << error << "\n";
    *exitCode = 2;
    return std::nullopt;
  }
  return o;
}
