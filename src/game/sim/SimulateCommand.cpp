/*
 * Runs the simulate command, which either plays a simulation or compares two earlier summaries.
 * Simulate sets up the output folder, a temporary data folder, logging and stop signals, runs the
 * Simulation, then writes the files before plotting from that folder. Failures print one line on
 * the error stream and give exit code 1.
 */
#include "game/sim/SimulateCommand.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <new>
#include <ostream>

#include "game/sim/BalancePlot.h"
#include "game/sim/RunFiles.h"
#include "game/sim/SimulateOptions.h"
#include "game/sim/Simulation.h"
#include "game/sim/SummaryCompare.h"
#include "platform/engine/Log.h"

namespace {

// The stop flag lives in memory shared with the launches' processes, so that a stop signal to
// this process also stops the launch that is playing.
std::atomic<bool>* SharedStopFlag() {
  // Made once, on the first call, and kept until the process ends. An anonymous shared mapping
  // reaches only processes forked after it exists. If mapping fails, the heap flag still works,
  // but only within this process.
  static std::atomic<bool>* flag = [] {
    void* shared = mmap(nullptr, sizeof(std::atomic<bool>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return shared == MAP_FAILED ? new std::atomic<bool>(false)
                                : new (shared) std::atomic<bool>(false);
  }();
  return flag;
}

std::atomic<bool>* g_simulationStop = nullptr;

// A signal handler may do very little, so it just sets the flag, which the run is given to check.
void OnSimulationStop(int) {
  if (g_simulationStop) *g_simulationStop = true;
}

// A fresh data folder for the bot, a new player's, removed when the run is over.
class FreshDataFolder {
 public:
  FreshDataFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "merge-idle-sim-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path. On failure _path
    // stays empty, which Simulate checks.
    if (mkdtemp(pattern.data())) _path = pattern;
  }
  ~FreshDataFolder() {
    // The error_code form reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
  }
  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

int Fail(std::ostream& err, const std::string& message) {
  err << "merge-idle simulate: " << message << "\n";
  return 1;
}

int Compare(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const nlohmann::json a = ReadSummary(options.compare[0], &error);
  // A null first summary is copied into b, so the single test below covers both and error keeps
  // the first reason.
  const nlohmann::json b = a.is_null() ? a : ReadSummary(options.compare[1], &error);
  if (b.is_null()) return Fail(err, error);
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  const std::string png = (std::filesystem::path(options.out) / run_files::kPlot).string();
  if (!balance_plot::Plot(options.compare, png, &error)) return Fail(err, error);
  out << "A: " << options.compare[0] << "\nB: " << options.compare[1] << "\n";
  PrintSummaryDifferences(a, b, out);
  out << "plot: " << png << "\n";
  return 0;
}

int Simulate(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  if (ec) return Fail(err, "cannot make the folder " + options.out + ": " + ec.message());
  // Declared before the Simulation, so it is destroyed after it, and the folder is removed on
  // every return from here on.
  FreshDataFolder data;
  if (data.path().empty()) return Fail(err, "cannot make a data folder for the bot");
  engine::Log::SetFile((std::filesystem::path(options.out) / "simulation.log").string());
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  // Set before the handlers are installed, since they ignore a signal while the pointer is null,
  // and before the run, so processes forked by it share the flag.
  g_simulationStop = SharedStopFlag();
  std::signal(SIGINT, OnSimulationStop);
  std::signal(SIGTERM, OnSimulationStop);

  Simulation simulation(options, data.path());
  std::string error;
  const bool ran = simulation.Run(err, isatty(STDERR_FILENO) != 0, g_simulationStop, &error);
  // Comes while the log file is still set; the logging is then changed back before the returns
  // below, on failure as well as success.
  engine::Log::ReportRepeats();
  engine::Log::SetFile("");
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  if (!ran) return Fail(err, error);
  if (!run_files::Write(simulation.record(), options.out, &error)) return Fail(err, error);
  const std::string png = (std::filesystem::path(options.out) / run_files::kPlot).string();
  if (!balance_plot::Plot({options.out}, png, &error)) return Fail(err, error);
  out << "wrote " << options.out << "/{timeline.csv,events.csv,summary.json,balance.png}\n";
  // An interrupted run still gets its files and plot, but its exit code is 1, so a script can tell
  // it from a full one.
  if (!simulation.record().interrupted) return 0;
  err << "merge-idle simulate: stopped before the end; the files hold what was played\n";
  return 1;
}

}  // namespace

int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  int exitCode = 0;
  const std::optional<SimulateOptions> options = ParseSimulateArgs(args, out, err, &exitCode);
  // The parser may end the command itself; the exit code is then its own, or 0 if it left it
  // alone.
  if (!options) return exitCode;
  return options->compare.empty() ? Simulate(*options, out, err) : Compare(*options, out, err);
}
