#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace engine {

// A colour channel of 0..1 as a byte.
inline Uint8 ToSdlChannel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

inline SDL_Color ToSdlColor(Color c) {
  return {ToSdlChannel(c.r), ToSdlChannel(c.g), ToSdlChannel(c.b), ToSdlChannel(c.a)};
}

}  // namespace engine
