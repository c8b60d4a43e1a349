/*
 * Carries one run of the game from its options to its quit. The constructor prepares the
 * process-wide services and picks the clock, Build loads the scene, and Start runs the opening
 * frames. Frame then moves the engine, the ads and the remote configuration on by one step, in
 * that order. Script commands come in through Run, which makes sure the opening frames have run
 * and checks for a quit request afterwards.
 */
#include "game/GameSession.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include "BuildSettings.h"
#include "core/GameFieldController.h"
#include "core/Place.h"
#include "core/PopupController.h"
#include "game/AdvertisingIdSetup.h"
#include "game/HouseAdScreen.h"
#include "game/LogCaptureSetup.h"
#include "game/PrivacySetup.h"
#include "game/RateUsSetup.h"
#include "game/SceneBuilder.h"
#include "game/ScriptCommands.h"
#include "game/StateDump.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/sdk/NativeDialogs.h"
#include "platform/sdk/PackageManager.h"
#include "platform/sdk/ads/AdSdk.h"
#include "platform/store/PrefsStore.h"
#include "services/FirebaseInitializer.h"

namespace {

// Only a windowed run with neither a given time nor a script follows the system clock; other runs
// get a manual clock, started at the given time or at the present. The engine owns the clock, and
// `out` receives a plain pointer to it, left untouched for the system clock. The session declares
// _manualClock before _engine, so its null initializer runs before this function writes to it; the
// other order would erase the pointer.
std::unique_ptr<engine::Clock> MakeClock(const GameOptions& options, engine::ManualClock** out) {
  if (!options.headless && !options.now && options.script.empty())
    return std::make_unique<engine::SystemClock>();
  auto clock = std::make_unique<engine::ManualClock>(
      options.now.value_or(engine::DateTime::SystemUtcNow()), true);
  *out = clock.get();
  return clock;
}

constexpr uint64_t kDefaultAdSeed = 0x61647364;

// Long enough for a fetch that runs into its own time limits.
constexpr std::chrono::seconds kRemoteSettleTimeout{30};

std::string RemoteConfigSource(const GameOptions& options) {
  if (!options.remoteConfig.empty()) return options.remoteConfig;
  return std::string(build_settings::kSourceDataDir) + "/remote-config.json";
}

// The remote-configuration service of the scene, if it has one.
engine::RemoteConfigService* RemoteService() {
  // Null when there is no initializer or it holds no service, so callers must test the result. The
  // pointer is not owning, and Frame looks it up anew each time instead of keeping it.
  const FirebaseInitializer* initializer = FirebaseInitializer::TryInstance();
  return initializer ? initializer->serviceIfAny().get() : nullptr;
}

std::string NotAvailable(const std::string& command) {
  return "'" + command + "' is not available in a headless run";
}

}  // namespace

GameSession::GameSession(const GameOptions& options, const std::string& dataFolder)
    : _options(options),
      _engine(std::make_unique<engine::Engine>(MakeClock(options, &_manualClock))) {
  SetUpPrivacy(options, dataFolder);
  SetUpAdvertisingId(options, dataFolder);
  SetUpStoreReview(options, dataFolder);
  SetUpLogCapture(dataFolder);
  if (options.seedGiven) engine::Random::Seed(options.seed);
  engine::PackageManager::SetInstalled(options.installedApps);
  engine::NativeDialogs::Reset();
  // The ads have a generator of their own, so the game's draws stay as they were.
  const uint64_t adSeed = options.seedGiven ? options.seed : kDefaultAdSeed;
  // Folds both halves of the 64-bit seed into 32 bits, so seeds that differ only in the upper half
  // still differ here: 0x100000002 gives 2 ^ 1 = 3. Without a given seed the ads start from a
  // fixed one, while the game's own generator is not seeded here.
  adsdk::AdSdk::Instance().Configure({}, static_cast<uint32_t>(adSeed ^ (adSeed >> 32)));
}

bool GameSession::Build(std::string* error) {
  engine::Input::Reset();
  engine::Input::SetScreen(1280, 720, 96);
  engine::Input::SetSafeAreaInsets(_options.safeAreaInsets);
  _engine->SetInputPhase([] { engine::Input::BeginFrame(); });
  SceneBuilder builder(*_engine);
  builder.SetMotion(!_options.headless);
  builder.SetRemoteConfigSource(RemoteConfigSource(_options));
  builder.SetReportServerOptions({_options.reportServer, _options.caFile, _options.offline});
  builder.SetVpnCheck(_options.vpnCheck);
  builder.SetStartTransition(_options.startTransition);
  std::string path = _options.sceneFile.empty()
                         ? std::string(build_settings::kSourceDataDir) + "/scene.json"
                         : _options.sceneFile;
  // A failed build returns before the ad screen, the world names and the stepped remote service
  // are set up, so the session must not be played after it.
  if (!builder.Build(path, error)) return false;
  // An ad in front takes the pointer from the game, headless as in the window.
  HouseAdScreen::Create(*_engine);
  _worldNames = builder.worldNames();
  // Headless, every frame runs through Frame: the remote service's work starts at the end of the
  // frame that asked for it and is done before the next one, so a script plays the same way every
  // time.
  if (engine::RemoteConfigService* remote = RemoteService(); remote && _options.headless)
    remote->SetStepped(true);
  return true;
}

// The loop tests the engine's own frame count, so the call Run makes before each command adds no
// frames once three have run.
void GameSession::Start() {
  // The scene starts and its first world shows; the camera frames the field, then frames it again
  // with the field-area markers moved along.
  constexpr int kStartFrames = 3;
  while (_engine->time().frameCount < kStartFrames) Frame(0);
}

// The quit check follows the engine step at once, so a request made during the frame is answered
// in that frame. A remote service that is still busy after the time limit only causes a warning.
void GameSession::Frame(float dt) {
  _engine->Step(dt);
  QuitWhenAsked();
  adsdk::AdSdk::Instance().Step(dt);
  engine::RemoteConfigService* remote = RemoteService();
  if (remote && !remote->Step(kRemoteSettleTimeout))
    engine::Log::Warning("The remote configuration is still busy; the frames go on");
}

void GameSession::Advance(double seconds, int fps) {
  const float dt = 1.f / static_cast<float>(fps);
  // Rounds to the nearest whole frame, halves upwards: 0.25 s at 30 fps is 7.5, so 8 frames run.
  // The quit and stop flags are read before each frame, so a frame already begun is finished.
  const int64_t frames = std::llround(seconds * fps);
  for (int64_t i = 0; i < frames && !_quit && !(_stop && *_stop); ++i) Frame(dt);
}

std::string GameSession::MoveClock(double seconds) {
  // The pointer is null exactly when MakeClock chose the system clock.
  if (!_manualClock) return "the clock cannot be moved in this run";
  _manualClock->Advance(engine::TimeSpan::FromSeconds(seconds));
  return {};
}

void GameSession::GoToBackgroundAndQuit() {
  if (_quit) return;
  // Set before the events go out, so the sequence runs once even though Frame and Run can both ask
  // for it. The store is saved last, to include what the focus, pause and quit handlers wrote.
  _quit = true;
  _engine->SendFocus(false);
  _engine->SendPause(true);
  _engine->SendQuit();
  if (auto* store = engine::PrefsStore::Current()) store->Save();
}

std::string GameSession::Run(const ScriptCommand& c) {
  Start();
  const ScriptCommandEntry* entry = FindScriptCommand(c.name);
  std::string error = entry ? entry->run(*this, c) : NotAvailable(c.name);
  // A command may ask for the end without running a frame, and then no Frame call would have
  // noticed it.
  QuitWhenAsked();
  return error;
}

void GameSession::QuitWhenAsked() {
  if (_engine->quitRequested()) GoToBackgroundAndQuit();
}

Place* GameSession::PlaceOfShownWorld(int index, std::string* error) const {
  const GameFieldController* field = GameFieldController::instance();
  if (!field) {
    *error = "no world is shown";
    return nullptr;
  }
  // The range is tested before the slot is read. An empty slot inside the range is reported like
  // an index outside it. `error` is written only on failure, and the returned place still belongs
  // to the field.
  if (index < 0 || index >= static_cast<int>(field->Places.size()) || !field->Places[index]) {
    *error = "place " + std::to_string(index) + " does not exist (the field has " +
             std::to_string(field->Places.size()) + " places)";
    return nullptr;
  }
  return field->Places[index].get();
}

std::string GameSession::TapPlace(int index) {
  std::string error;
  Place* place = PlaceOfShownWorld(index, &error);
  if (!place) return error;
  _pointer.Tap(place->transform().position());
  return {};
}

std::string GameSession::DragPlaces(int from, int to) {
  std::string error;
  Place* start = PlaceOfShownWorld(from, &error);
  // The second place is looked up only when the first exists, so the message names the first bad
  // index. No gesture starts unless both are found.
  Place* end = start ? PlaceOfShownWorld(to, &error) : nullptr;
  if (!end) return error;
  _pointer.Drag(start->transform().position(), end->transform().position());
  return {};
}

std::string GameSession::TakeScreenshot(const std::string& path) {
  if (!_screenshot) return "screenshot needs a window (run without --headless)";
  if (!_screenshot(path)) return "cannot write the screenshot " + path;
  return {};
}

std::string GameSession::WriteDump() {
  // The JSON is written without indentation, which keeps it on one line, and std::endl flushes it
  // so that a program reading the output gets it at once.
  if (!_dumpOut) return NotAvailable("dump");
  *_dumpOut << Dump().dump() << std::endl;
  return {};
}

void GameSession::CloseTopmostPopup() {
  if (PopupController::HasInstance()) PopupController::instance()->CloseTopmost();
}

nlohmann::ordered_json GameSession::Dump() const {
  return DumpGameState(_worldNames);
}
