#pragma once

#include <atomic>
#include <iosfwd>
#include <memory>
#include <string>

#include "game/sim/BotHands.h"
#include "game/sim/RunRecord.h"
#include "game/sim/RunRecorder.h"
#include "game/sim/SimulateOptions.h"

class GameSession;
class PlayerHabits;
class Policy;
class ProgressBar;

// A bot plays the real game headless for the asked game time, in sessions: each play period
// launches the game on the run's data folder, plays frame by frame on the injected clock and
// quits as a player leaves; an away period moves the clock on, so the next launch meets the
// game's own offline accounting. Each launch runs in a process of its own, started afresh as a
// phone starts an app (nothing of the last launch is left in memory); the bot itself starts
// each launch afresh too, its draws seeded by the run's seed and the launch's number.
class Simulation {
 public:
  // The game's data lives in `dataFolder` (a fresh one for a new player).
  Simulation(const SimulateOptions& options, std::string dataFolder);
  ~Simulation();

  // Runs the whole plan; false with the reason when a launch failed. Stops early (and says so
  // in the record) once `stop` reads true.
  bool Run(std::ostream& progress, bool isTerminal, const std::atomic<bool>* stop,
           std::string* error);
  const RunRecord& record() const { return _record; }

 private:
  // Plays one launch in a child process until `until`, and takes what it recorded.
  bool Launch(double until, int launch, std::string* error);
  // The child's part: launches the game and plays; an error text, empty when it played.
  std::string Play(double until, int launch);
  void PlayFrames(GameSession& session, double until, Policy& policy, PlayerHabits& habits);

  SimulateOptions _options;
  std::string _dataFolder;
  RunRecord _record;
  BotHands _hands{_record.videosWatched};
  RunRecorder _recorder{_record};
  std::unique_ptr<ProgressBar> _progress;
  const std::atomic<bool>* _stop = nullptr;
  double _elapsed = 0;
};
