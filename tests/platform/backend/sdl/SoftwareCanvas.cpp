/*
 * Implements the off-screen canvas and the pixel helpers that let drawing tests compare colours
 * without a display.
 */
#include "platform/backend/sdl/SoftwareCanvas.h"

#include <cstdlib>

#include "platform/backend/sdl/SdlWindowOptions.h"

namespace testing_support {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      _renderer(SDL_CreateSoftwareRenderer(_surface.get())) {
  TTF_Init();
  _font.reset(TTF_OpenFont(engine::SdlWindowOptions{}.fontPath.c_str(), 24));
}

SoftwareCanvas::~SoftwareCanvas() {
  // Members would otherwise be released after this body, so the font is closed here, before
  // TTF_Quit, and the renderer before its surface.
  _font.reset();
  _renderer.reset();
  TTF_Quit();
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
  SDL_Color c{};
  // Surface rows run top down: at height 240, y = 0 reads row 239.
  const auto* row =
      static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool SameColour(SDL_Color actual, SDL_Color expected, int tolerance) {
  return std::abs(actual.r - expected.r) <= tolerance &&
         std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

}  // namespace testing_support
