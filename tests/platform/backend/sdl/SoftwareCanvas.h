#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/backend/sdl/SdlHandles.h"

namespace testing_support {

// A software renderer drawing onto a surface, with the text font: drawing tests need no display.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  SDL_Renderer* renderer() const { return _renderer.get(); }
  TTF_Font* font() const { return _font.get(); }

 private:
  engine::SdlSurfacePtr _surface;
  engine::SdlRendererPtr _renderer;
  engine::TtfFontPtr _font;
};

// The pixel of a 32-bit surface at (x, y) counted from the bottom-left corner, as Input counts.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y);

// The channels differ by at most `tolerance` each (alpha not compared).
bool SameColour(SDL_Color actual, SDL_Color expected, int tolerance = 2);

}  // namespace testing_support
