#include "game/GameSession.h"

#include <cmath>

#include "BuildSettings.h"
#include "core/GameFieldController.h"
#include "core/Place.h"
#include "core/PopupController.h"
#include "core/TutorialController.h"
#include "core/World.h"
#include "game/SceneBuilder.h"
#include "game/StateDump.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/sdk/NativeDialogs.h"
#include "platform/store/PrefsStore.h"

namespace {

std::unique_ptr<engine::Clock> MakeClock(const GameOptions& options, engine::ManualClock** out) {
  if (!options.headless && !options.now && options.script.empty())
    return std::make_unique<engine::SystemClock>();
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

bool GameSession::Build(std::string* error) {
  engine::Input::Reset();
  engine::Input::SetScreen(1280, 720, 96);
  _engine->SetInputPhase([] { engine::Input::BeginFrame(); });
  SceneBuilder builder(*_engine);
  std::string path = _options.sceneFile.empty()
                         ? std::string(build_settings::kSourceDataDir) + "/scene.json"
                         : _options.sceneFile;
  if (!builder.Build(path, error)) return false;
  _worldNames = builder.worldNames();
  return true;
}

void GameSession::Start() {
  // The scene starts and its first world shows; the camera frames the field, then frames it again
  // with the field-area markers moved along.
  constexpr int kStartFrames = 3;
  while (_engine->time().frameCount < kStartFrames) Frame(0);
}

void GameSession::Advance(double seconds, int fps) {
  const float dt = 1.f / static_cast<float>(fps);
  const int64_t frames = std::llround(seconds * fps);
  for (int64_t i = 0; i < frames && !_quit && !(_stop && *_stop); ++i) Frame(dt);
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
  Start();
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
    return RunGameCommand(c);
  }
  return {};
}

Place* GameSession::PlaceOfShownWorld(int index, std::string* error) const {
  const GameFieldController* field = GameFieldController::instance();
  if (!field) {
    *error = "no world is shown";
    return nullptr;
  }
  if (index >= static_cast<int>(field->Places.size()) || !field->Places[index]) {
    *error = "place " + std::to_string(index) + " does not exist (the field has " +
             std::to_string(field->Places.size()) + " places)";
    return nullptr;
  }
  return field->Places[index].get();
}

std::string GameSession::RunGameCommand(const ScriptCommand& c) {
  std::string error;
  if (c.name == "tap") {
    Place* place = PlaceOfShownWorld(c.first, &error);
    if (!place) return error;
    _pointer.Tap(place->transform().position());
  } else if (c.name == "drag") {
    Place* from = PlaceOfShownWorld(c.first, &error);
    Place* to = from ? PlaceOfShownWorld(c.second, &error) : nullptr;
    if (!to) return error;
    _pointer.Drag(from->transform().position(), to->transform().position());
  } else if (c.name == "press") {
    return _buttons.Press(c.args[0]);
  } else if (c.name == "set") {
    TutorialController::SetStep(static_cast<int>(c.number));
    if (TutorialController::HasInstance()) TutorialController::instance()->ShowTipMapped();
  } else if (c.name == "world") {
    World* world = World::GetInstance(c.args[0]);
    if (!world) return "unknown world '" + c.args[0] + "'";
    World::EnableWorld(world);
    Frame(0);
  } else if (c.name == "answer") {
    if (!engine::NativeDialogs::Current()) return "no native dialog is shown";
    bool answered = c.args[0] == "dismiss" ? engine::NativeDialogs::Dismiss()
                                           : engine::NativeDialogs::Answer(c.first);
    if (!answered) return "the dialog has no button " + c.args[0];
  } else if (c.name == "screenshot") {
    if (!_screenshot) return "screenshot needs a window (run without --headless)";
    if (!_screenshot(c.args[0])) return "cannot write the screenshot " + c.args[0];
  } else {
    return "'" + c.name + "' is not available in a headless run";
  }
  return {};
}

void GameSession::CloseTopmostPopup() {
  if (PopupController::HasInstance()) PopupController::instance()->CloseTopmost();
}

nlohmann::ordered_json GameSession::Dump() const {
  return DumpGameState(_worldNames);
}
