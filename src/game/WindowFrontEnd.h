#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/FingerFeed.h"
#include "platform/backend/sdl/SdlMixerAudio.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindow.h"

class GameSession;

// The game in an SDL window: frames are drawn with the UI and dialogs on top, the window's
// events feed the input, Esc closes the topmost popup, a digit key 1-9 puts that many fingers on
// the screen for a moment (4 2 4 1 5 is the hidden gesture that saves the log), and the game's
// sounds are heard (when there is a sound device).
class WindowFrontEnd {
 public:
  // Opens the window for the session, or null with the reason.
  static std::unique_ptr<WindowFrontEnd> Open(GameSession& session, std::string* error);
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // Plays in real time until the window closes or keepRunning says no.
  void Play(const std::function<bool()>& keepRunning);
  // The last frame drawn, as PNG.
  bool Screenshot(const std::string& path);

 private:
  WindowFrontEnd(GameSession& session, std::unique_ptr<engine::SdlWindow> window);
  void HandleKeys();
  // Lifts the fingers a digit key put down once they were held long enough.
  void LiftFingersInTime();

  GameSession& _session;
  std::unique_ptr<engine::SdlWindow> _window;
  std::unique_ptr<engine::SdlRenderer2D> _renderer;
  std::unique_ptr<engine::SdlMixerAudio> _audio;
  FingerFeed _fingers;
  int _fingerFramesLeft = 0;
};
