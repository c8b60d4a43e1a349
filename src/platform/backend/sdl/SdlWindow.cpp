/*
 * Starts SDL's libraries, the font, the window and the renderer in order of dependence, then turns
 * polled events into stored state and engine calls. Each event is offered to the pointer feed
 * first, and what that leaves is sorted by type into window, key and quit handling. Size changes,
 * display changes and fullscreen toggles all lead to FeedScreen, which gives the pointer feed and
 * Input the same pixel size. Key presses wait in a queue until TakeKeyPresses empties it.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

// What a desktop display is taken to have when it does not say.
constexpr float kDefaultDpi = 96;

bool Fail(const std::string& what) {
  Log::Error("SdlWindow: " + what);
  return false;
}

float DisplayDpi(SDL_Window* window) {
  float dpi = 0;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return kDefaultDpi;
  // A successful query can still yield an unusable number, so zero, negative and non-finite values
  // also become the default.
  return std::isfinite(dpi) && dpi > 0 ? dpi : kDefaultDpi;
}

// Both attempts ask for render targets, because frames are drawn into a texture before they are
// shown. The index -1 lets SDL pick the first driver that supports the flags.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED)) return r;
  Log::Warning(std::string("SdlWindow: no accelerated renderer (") + SDL_GetError() +
               "), drawing in software");
  return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
}

}  // namespace

// When Create stops halfway, dropping the pointer runs the destructor, which undoes just the steps
// that had succeeded.
std::unique_ptr<SdlWindow> SdlWindow::Open(Engine& engine, const SdlWindowOptions& options) {
  std::unique_ptr<SdlWindow> window(new SdlWindow(engine));
  if (!window->Create(options)) return nullptr;
  return window;
}

SdlWindow::SdlWindow(Engine& engine) : _engine(engine) {}

// The font must close before SDL_ttf quits, and the renderer goes before its window, so the
// members are reset by hand instead of being left to run after this body. The flags keep each
// library's quit paired with a start that worked.
SdlWindow::~SdlWindow() {
  _font.reset();
  _renderer.reset();
  _window.reset();
  if (_imageStarted) IMG_Quit();
  if (_ttfStarted) TTF_Quit();
  if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::Create(const SdlWindowOptions& options) {
  std::error_code error;
  // Tested before any library starts, so a missing font is reported even without a display. The
  // error_code overload returns false instead of throwing.
  if (!std::filesystem::is_regular_file(options.fontPath, error))
    return Fail("the font " + options.fontPath +
                " is missing (Debian package fonts-dejavu-core; ./do installs it)");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Fail(std::string("cannot start SDL video: ") + SDL_GetError());
  _sdlStarted = true;
  if (TTF_Init() != 0) return Fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  _ttfStarted = true;
  // IMG_Init returns the formats that are ready, hence the mask. Missing PNG support is only a
  // warning and the window still opens.
  _imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!_imageStarted) Log::Warning(std::string("SdlWindow: no PNG support: ") + IMG_GetError());
  _font.reset(TTF_OpenFont(options.fontPath.c_str(), 24));
  if (!_font) return Fail("cannot load the font " + options.fontPath + ": " + TTF_GetError());
  _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_window) return Fail(std::string("cannot open a window: ") + SDL_GetError());
  _renderer.reset(CreateRenderer(_window.get(), options.vsync));
  if (!_renderer) return Fail(std::string("cannot create a renderer: ") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_renderer.get(), &info);
  // Read back from the renderer rather than copied from the options, since the request for vsync
  // may not have been met.
  _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::Info(std::string("SdlWindow: drawing with ") + info.name + (_vsync ? ", vsync" : ""));
  // Needs both the window and the renderer, and gives Input a screen size before the first event
  // arrives.
  FeedScreen();
  return true;
}

bool SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  return !_closed;
}

std::vector<int> SdlWindow::TakeKeyPresses() {
  return std::exchange(_keyPresses, {});
}

void SdlWindow::ToggleFullscreen() {
  // Mode 0 returns to a plain window. The desktop mode includes the SDL_WINDOW_FULLSCREEN bit, so
  // fullscreen() recognises it.
  Uint32 mode = fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(_window.get(), mode) != 0)
    Log::Warning(std::string("SdlWindow: cannot change fullscreen: ") + SDL_GetError());
  FeedScreen();
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::Handle(const SDL_Event& event) {
  if (_pointer.Handle(event)) return;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_QUIT:
      // Closing the last window makes SDL send a close event and a quit event, so this branch and
      // the one in HandleWindowEvent can both run for one click.
      _closed = true;
      _engine.RequestQuit();
      break;
    default:
      break;
  }
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      FeedScreen();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A button let go while another window has the focus may not be reported here, so held
      // pointers are released before the engine hears of the loss.
      _pointer.ReleaseAll();
      SetFocused(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetMinimised(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised, so both events end the pause; if it was not
    // minimised, SetMinimised ignores the call.
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetMinimised(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      _closed = true;
      _engine.RequestQuit();
      break;
    default:
      break;
  }
}

void SdlWindow::HandleKey(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;
  if (event.keysym.sym == SDLK_F11)
    ToggleFullscreen();
  else
    _keyPresses.push_back(event.keysym.sym);
}

void SdlWindow::SetFocused(bool focused) {
  if (focused == _focused) return;
  _focused = focused;
  _engine.SendFocus(focused);
}

void SdlWindow::SetMinimised(bool minimised) {
  if (minimised == _minimised) return;
  _minimised = minimised;
  _engine.SendPause(minimised);
}

void SdlWindow::FeedScreen() {
  int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(_window.get(), &windowWidth, &windowHeight);
  if (SDL_GetRendererOutputSize(_renderer.get(), &pixelWidth, &pixelHeight) != 0) {
    // Without an output size, one window unit is taken as one pixel.
    pixelWidth = windowWidth;
    pixelHeight = windowHeight;
  }
  // An empty output leaves the previous geometry and screen in place, so no zero size reaches
  // Input.
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  // The feed gets both sizes because SDL reports the mouse in window coordinates: a 1280 wide
  // window with 2560 pixels across needs a factor of 2.
  _pointer.SetGeometry(windowWidth, windowHeight, pixelWidth, pixelHeight);
  Input::SetScreen(pixelWidth, pixelHeight, DisplayDpi(_window.get()));
}

}  // namespace engine
