/*
 * Plays a run as a chain of launches, each in a forked child. Run walks the session plan, and
 * Launch forks a child whose Play builds the session and steps it through PlayFrames. The child
 * works on its own copy of the record and the clock, so its results reach the parent only as a
 * text report through a pipe, which Launch merges back. What carries over between launches is thus
 * the data folder on disk, the merged record and `_elapsed`, the game seconds since the run began.
 */
#include "game/sim/Simulation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>

#include "game/GameSession.h"
#include "game/sim/GameLook.h"
#include "game/sim/LaunchReport.h"
#include "game/sim/PlayerHabits.h"
#include "game/sim/Policy.h"
#include "game/sim/ProgressBar.h"
#include "platform/engine/Log.h"
#include "platform/store/PrefsStore.h"

namespace {

// Every run starts at the same moment, so that a run replays exactly.
const engine::DateTime kRunStart = engine::DateTime::FromCivil(2026, 1, 5, 8, 0, 0);

// The multiplication and the sum wrap around in 64 bits, so any seed works. Launch 0 gets the
// run's seed unchanged.
uint64_t LaunchSeed(uint64_t seed, int launch) {
  return seed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(launch);
}

GameOptions LaunchOptions(const SimulateOptions& options, double elapsed, int launch) {
  GameOptions game;
  game.headless = true;
  game.seedGiven = true;
  game.seed = LaunchSeed(options.seed, launch);
  game.now = kRunStart + engine::TimeSpan::FromSeconds(elapsed);
  game.sceneFile = options.sceneFile;
  game.remoteConfig = options.remoteConfig;
  game.consent = consent::ConsentChoice{true, true};
  game.reportServer = "none";
  return game;
}

std::vector<SessionPeriod> PlanOf(const SimulateOptions& options) {
  if (!options.sessions.empty()) return options.sessions;
  return {{true, options.hours * 3600}};
}

// One write may take just a part of the text, so it goes on from where the last one ended. An
// interrupted call is repeated; any other failure ends the writing.
void WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// Reads until the end of the pipe, which comes only once every copy of its write end is closed.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

Simulation::Simulation(const SimulateOptions& options, std::string dataFolder)
    : _options(options), _dataFolder(std::move(dataFolder)) {
  _record.policy = options.policy;
  _record.seed = options.seed;
  _record.fps = options.fps;
  _record.hours = options.hours;
  _record.sessions = options.sessionsText;
}

Simulation::~Simulation() = default;

bool Simulation::Run(std::ostream& progress, bool isTerminal, const std::atomic<bool>* stop,
                     std::string* error) {
  // The policy made here is thrown away: it only tests the name, before any process is started.
  if (!MakePolicy(_options.policy, 0)) {
    *error = "no policy named " + _options.policy;
    return false;
  }
  const auto started = std::chrono::steady_clock::now();
  const double total = _options.hours * 3600;
  _progress = std::make_unique<ProgressBar>(progress, total, isTerminal);
  _stop = stop;
  const std::vector<SessionPeriod> plan = PlanOf(_options);
  bool ok = true;
  for (size_t i = 0; ok && _elapsed < total && !(_stop && *_stop); ++i) {
    // The plan repeats until the time is used up. `i` counts away periods too, so with "play 20m,
    // away 3h" the launches are numbered 0, 2, 4 and so on, and their seeds follow these numbers.
    const SessionPeriod& period = plan[i % plan.size()];
    // The last period is cut at the end of the run: with 1 hour and "play 20m, away 3h", the away
    // period goes from 1200 to 3600 seconds, not to 12000.
    const double until = std::min(total, _elapsed + period.seconds);
    if (period.play)
      ok = Launch(until, static_cast<int>(i), error);
    else
      _elapsed = until;
  }
  // A stop and a failed launch both count as an interruption when they leave the clock short of
  // the total.
  _record.interrupted = _elapsed < total;
  _record.realSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  _progress->Finish(_elapsed);
  return ok;
}

bool Simulation::Launch(double until, int launch, std::string* error) {
  int channel[2];
  if (pipe(channel) != 0) {
    *error = std::string("cannot start the game: ") + std::strerror(errno);
    return false;
  }
  // Flushed before the fork, since the child would otherwise inherit the buffered text and could
  // print it a second time.
  std::cout.flush();
  std::cerr.flush();
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    // The child starts with the rows and events of earlier launches, which the parent already has.
    // These sizes mark where this launch's own begin.
    const size_t rows = _record.timeline.size(), events = _record.events.size();
    const std::string failure = Play(until, launch);
    WriteAll(channel[1], launch_report::Encode(_record, rows, events, _elapsed, failure));
    close(channel[1]);
    engine::Log::SetFile("");
    // _exit skips the static destructors and exit handlers inherited from the parent, which must
    // run only there.
    _exit(0);
  }
  // The parent has to close its copy of the write end, or ReadAll would never see the end of the
  // pipe.
  close(channel[1]);
  // Read before waiting: a report larger than the pipe's buffer would block the child in its write
  // while the parent waited for it to exit.
  const std::string report = child > 0 ? ReadAll(channel[0]) : std::string();
  close(channel[0]);
  if (child < 0) {
    *error = std::string("cannot start the game: ") + std::strerror(errno);
    return false;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return launch_report::Merge(report, _record, &_elapsed, error);
}

std::string Simulation::Play(double until, int launch) {
  std::string error;
  auto store = engine::PrefsStore::Open(_dataFolder, &error);
  if (!store) return error;
  engine::PrefsStore::SetCurrent(store.get());
  store->HoldCommits();
  {
    // The session lives in a block of its own so that it is destroyed while the store is still
    // current; the commits are released and the store is withdrawn only afterwards.
    GameSession session(LaunchOptions(_options, _elapsed, launch), _dataFolder);
    if (session.Build(&error)) {
      std::unique_ptr<Policy> policy =
          MakePolicy(_options.policy, LaunchSeed(_options.seed, launch));
      PlayerHabits habits(policy->WatchesVideos());
      session.SetStopFlag(_stop);
      _hands.SetSession(session);
      _recorder.SetTime(_elapsed);
      session.Start();
      PlayFrames(session, until, *policy, habits);
      session.GoToBackgroundAndQuit();
    }
  }
  store->ReleaseCommits();
  engine::PrefsStore::SetCurrent(nullptr);
  return error;
}

void Simulation::PlayFrames(GameSession& session, double until, Policy& policy,
                            PlayerHabits& habits) {
  const float dt = 1.f / static_cast<float>(_options.fps);
  const engine::DateTime launched = session.engine().clock().UtcNow();
  const double launchedAt = _elapsed;
  while (_elapsed < until && !(_stop && *_stop)) {
    const BotMoment moment{_elapsed, game_look::ShownWorld()};
    if (!habits.Act(moment, _hands)) {
      // If deciding made the game's frame count move, `moment` describes a screen that has passed,
      // so the habits are told to look again.
      const int64_t frames = session.engine().time().frameCount;
      policy.Decide(moment, _hands);
      if (session.engine().time().frameCount != frames) habits.LookAgain();
    }
    session.Frame(dt);
    // Taken from the game's clock instead of adding up `dt`, so rounding does not pile up and time
    // that passed inside a decision is counted.
    _elapsed = launchedAt + (session.engine().clock().UtcNow() - launched).TotalSeconds();
    _recorder.Observe(_elapsed);
    _progress->Update(_elapsed);
  }
}
