#include "game/WindowFrontEnd.h"

#include <SDL.h>

#include <string>

#include "game/AdCommands.h"
#include "game/ConsentOverlay.h"
#include "game/ConsentScreen.h"
#include "game/GameSession.h"
#include "game/GameSounds.h"
#include "game/HouseAdOverlay.h"
#include "game/NativeDialogScreen.h"
#include "game/ReviewOverlay.h"
#include "game/ReviewScreen.h"
#include "game/SocialLoginOverlay.h"
#include "game/SocialLoginScreen.h"
#include "game/UiOverlay.h"
#include "platform/audio/WavFile.h"
#include "platform/backend/sdl/RunWindowLoop.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/sdk/ads/AdSdk.h"

namespace {

// How long a digit key's fingers stay on the screen: a few frames, so that each count is seen.
constexpr int kFingerHoldFrames = 6;

}  // namespace

// `error` must point to a string, since it is written when the window cannot be opened.
std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(GameSession& session, std::string* error) {
  auto window = engine::SdlWindow::Open(session.engine());
  if (!window) {
    *error = "cannot open a window (see the log); run with --headless to play without one";
    return nullptr;
  }
  // The constructor is private and out of make_unique's reach, hence the plain new.
  return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(session, std::move(window)));
}

WindowFrontEnd::WindowFrontEnd(GameSession& session, std::unique_ptr<engine::SdlWindow> window)
    : _session(session),
      _window(std::move(window)),
      _renderer(std::make_unique<engine::SdlRenderer2D>(*_window)) {
  _renderer->AddUnderlay(DrawUiUnderlay);
  _renderer->AddOverlay(DrawUiOverlay);
  _renderer->AddOverlay(DrawHouseAdOverlay);
  _renderer->AddOverlay(DrawReviewOverlay);
  _renderer->AddOverlay(DrawConsentOverlay);
  _renderer->AddOverlay(DrawSocialLoginOverlay);
  ReviewScreen::Create(_session.engine());
  // The privacy question, while it is asked, takes the pointer from the game.
  ConsentScreen::Create(_session.engine());
  // A native dialog, while shown, takes the pointer too: its buttons answer it.
  NativeDialogScreen::Create(_session.engine());
  SocialLoginScreen::Create(_session.engine());
  // Scripted frames run through the session; they read the window's events and are drawn too.
  engine::Engine& e = _session.engine();
  e.SetInputPhase([this] {
    _window->PumpEvents();
    HandleKeys();
    LiftFingersInTime();
    engine::Input::BeginFrame();
  });
  e.SetDrawPhase([this] { _renderer->DrawFrame(); });
  _audio = engine::SdlMixerAudio::Open([](const std::string& name) {
    const std::optional<engine::Pcm> sound = game_sounds::Render(name);
    return sound ? engine::EncodeWav(*sound) : std::vector<uint8_t>{};
  });
  if (_audio) engine::AudioOutput::Set(_audio.get());
}

WindowFrontEnd::~WindowFrontEnd() {
  // The phases go first because their lambdas use the window and the renderer.
  _session.engine().SetInputPhase(nullptr);
  _session.engine().SetDrawPhase(nullptr);
  // The global output is unset before the device is destroyed, so it never points to a dead
  // object.
  if (_audio) engine::AudioOutput::Set(nullptr);
  _audio.reset();
  // The renderer was built on the window, so it goes before it.
  _renderer.reset();
}

void WindowFrontEnd::HandleKeys() {
  for (int key : _window->TakeKeyPresses()) {
    if (key == SDLK_ESCAPE) _session.CloseTopmostPopup();
    if (key >= SDLK_1 && key <= SDLK_9) {
      _fingers.SetFingers(key - SDLK_0);
      _fingerFramesLeft = kFingerHoldFrames;
    }
    if (key != SDLK_r && key != SDLK_i) continue;
    const std::string refused = RequestAd(key == SDLK_r);
    if (!refused.empty()) engine::Log::Warning("ads request: " + refused);
  }
}

void WindowFrontEnd::LiftFingersInTime() {
  if (_fingerFramesLeft > 0 && --_fingerFramesLeft == 0) _fingers.SetFingers(0);
}

void WindowFrontEnd::Play(const std::function<bool()>& keepRunning) {
  engine::RunWindowLoop(_session.engine(), *_window, *_renderer, [&] {
    // keepRunning is asked last, so the frame that ends the loop still has its keys handled and
    // its time given to the ads. That time is unscaled, so slowing the game does not slow them.
    HandleKeys();
    // The ads run on real time: the frame just played moves them on.
    adsdk::AdSdk::Instance().Step(_session.engine().time().unscaledDeltaTime);
    return keepRunning();
  });
}

bool WindowFrontEnd::Screenshot(const std::string& path) {
  return engine::SaveScreenshot(*_renderer, path);
}
