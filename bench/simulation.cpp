// The balance simulator: a bot plays the real game headless at 10 frames per second of game
// time, from a new player on, in child processes (so the time is real time, not this process's
// CPU time). Reported per run: x_real_time, game time over real time, for the greedy bot (the
// busiest: every pair merged, every video watched, a purchase whenever the coins reach one) and the
// idle one.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/sim/Simulation.h"

namespace {

// A new player's data folder, removed when done.
class NewPlayerFolder {
 public:
  NewPlayerFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "merge-idle-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _path = pattern;
  }
  ~NewPlayerFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

void SimulateHours(benchmark::State& state, const char* policy) {
  SimulateOptions options;
  options.policy = policy;
  options.hours = static_cast<double>(state.range(0));
  double gameSeconds = 0;
  for (auto _ : state) {
    NewPlayerFolder data;
    Simulation simulation(options, data.path());
    std::ostringstream progress;
    std::string error;
    if (!simulation.Run(progress, false, nullptr, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    gameSeconds += options.hours * 3600;
  }
  state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(SimulateHours, greedy, "greedy")
    ->Arg(1)
    ->Arg(24)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(SimulateHours, idle, "idle")
    ->Arg(24)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
