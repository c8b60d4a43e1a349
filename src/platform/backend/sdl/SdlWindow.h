#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlPointerFeed.h"
#include "platform/backend/sdl/SdlWindowOptions.h"

namespace engine {

class Engine;

// The desktop window the game plays in: an SDL window with its renderer and the text font, and
// the translation of the window's events for the engine. Pointer events feed Input (see
// SdlPointerFeed), the window's size and dots per inch feed Input's screen, focus and minimising
// reach the engine as the focus and pause notices, and closing the window asks the engine to quit.
// F11 toggles fullscreen; other key presses queue up for the game (Esc closes the topmost popup).
//
// Intended use, from the program's entry (see RunWindowLoop for the frame loop):
//   auto window = engine::SdlWindow::Open(engine);
//   if (!window) return 1;  // the reason is logged
//   engine::SdlRenderer2D renderer(*window);
//   engine::RunWindowLoop(engine, *window, renderer, [&] {
//     for (int key : window->TakeKeyPresses())
//       if (key == SDLK_ESCAPE) ...;  // close the topmost popup
//     return true;
//   });
// One window at a time: it owns SDL's video, SDL_ttf and SDL_image for its lifetime.
class SdlWindow {
 public:
  // Opens the window, or logs why it cannot and returns null (no display, no font...).
  static std::unique_ptr<SdlWindow> Open(Engine& engine, const SdlWindowOptions& options = {});
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Handles every event waiting; false once the window was closed. The frame's input phase calls
  // it before Input::BeginFrame.
  bool PumpEvents();
  // The keys pressed since the last call (SDL key codes such as SDLK_ESCAPE), oldest first;
  // held keys do not repeat.
  std::vector<int> TakeKeyPresses();
  void ToggleFullscreen();
  bool fullscreen() const;
  // The window was closed (the engine was asked to quit).
  bool closed() const { return _closed; }
  // The renderer waits for the display's refresh when presenting.
  bool vsync() const { return _vsync; }

  SDL_Window* window() const { return _window.get(); }
  SDL_Renderer* renderer() const { return _renderer.get(); }
  TTF_Font* font() const { return _font.get(); }

 private:
  SdlWindow(Engine& engine);
  bool Create(const SdlWindowOptions& options);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  // Each sends its notice only when the state changes (window systems repeat themselves).
  void SetFocused(bool focused);
  void SetMinimised(bool minimised);
  // Tells Input and the pointer feed the window's size in pixels and its dots per inch.
  void FeedScreen();

  Engine& _engine;
  bool _sdlStarted = false;
  bool _ttfStarted = false;
  bool _imageStarted = false;
  SdlWindowPtr _window;
  SdlRendererPtr _renderer;
  TtfFontPtr _font;
  SdlPointerFeed _pointer;
  std::vector<int> _keyPresses;
  bool _vsync = false;
  bool _focused = true;
  bool _minimised = false;
  bool _closed = false;
};

}  // namespace engine
