#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "platform/engine/Math.h"

namespace testing_support {

// The pixel at (x, y) from the bottom-left corner of a PNG, as red, green, blue.
inline SDL_Color PixelOf(const std::string& png, engine::Vec2 at) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  const int x = static_cast<int>(at.x), y = s->h - 1 - static_cast<int>(at.y);
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  SDL_Color colour{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(s);
  return colour;
}

inline bool Near(SDL_Color c, int r, int g, int b) {
  return std::abs(c.r - r) <= 3 && std::abs(c.g - g) <= 3 && std::abs(c.b - b) <= 3;
}

}  // namespace testing_support
