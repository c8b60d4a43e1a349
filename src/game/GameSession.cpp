#include "game/GameSession.h"

#include <cmath>

#include "kit/BehaviourEvents.h"
#include "platform/engine/Random.h"
#include "platform/store/PrefsStore.h"

namespace {

std::unique_ptr<engine::Clock> MakeClock(const GameOptions& options, engine::ManualClock** out) {
  if (!options.headless && !options.now) return std::make_unique<engine::SystemClock>();
  auto clock = std::make_unique<engine::ManualClock>(
      options.now.value_or(engine::DateTime::SystemUtcNow()), true);
  *out = clock.get();
  return clock;
}

}  // namespace

GameSession::GameSession(const GameOptions& options)
    : _options(options),
      _engine(std::make_unique<engine::Engine>(MakeClock(options, &_manualClock))) {
  if (options.seedGiven) engine::Random::Seed(options.seed);
}

bool GameSession::Build(std::string* /*error*/) {
  BehaviourEvents::instance();
  return true;
}

void GameSession::Advance(double seconds, int fps) {
  float dt = 1.f / static_cast<float>(fps);
  long frames = std::lround(seconds * fps);
  for (long i = 0; i < frames && !_quit; ++i) Frame(dt);
}

void GameSession::MoveClock(double seconds) {
  if (_manualClock) _manualClock->Advance(engine::TimeSpan::FromSeconds(seconds));
}

void GameSession::GoToBackgroundAndQuit() {
  if (_quit) return;
  _quit = true;
  _engine->SendFocus(false);
  _engine->SendPause(true);
  _engine->SendQuit();
  if (auto* store = engine::PrefsStore::Current()) store->Save();
}

std::string GameSession::Run(const ScriptCommand& c) {
  if (c.name == "advance") {
    Advance(c.number, c.fps);
  } else if (c.name == "focus") {
    SetFocus(c.flag);
  } else if (c.name == "pause") {
    SetPause(c.flag);
  } else if (c.name == "clock") {
    if (!_manualClock) return "the clock cannot be moved in this run";
    MoveClock(c.number);
  } else if (c.name == "quit") {
    GoToBackgroundAndQuit();
  } else {
    return "'" + c.name + "' is not available in this scene";
  }
  return {};
}

nlohmann::ordered_json GameSession::Dump() const {
  nlohmann::ordered_json dump;
  dump["frame"] = _engine->time().frameCount;
  dump["time"] = _engine->time().time;
  dump["utc"] = _engine->clock().UtcNow().ToIso8601();
  return dump;
}
