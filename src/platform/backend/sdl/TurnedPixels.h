#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

// The whole pixels a rectangle covers once turned about its centre, cut to the target's
// width x height; empty (zero width or height) when none of it is on the target.
SDL_Rect TurnedBounds(Vec2 centre, Vec2 half, float degrees, int targetWidth, int targetHeight);

// Paints a square picture (side x side, 32-bit ARGB with premultiplied alpha, rows top first)
// stretched to half size `half` about `centre`, turned counter-clockwise by `degrees` on the
// screen (y down) and tinted, into the pixels of `box` (target pixels, out: straight-alpha ARGB
// with `pitch` pixels a row), sampled bilinearly. What SDL's software renderer turns with a fresh
// surface per copy, this does in one pass, ready for its fastest blended copy.
void TurnPixels(const uint32_t* picture, int side, Vec2 centre, Vec2 half, float degrees,
                SDL_Color tint, const SDL_Rect& box, uint32_t* out, int pitch);

}  // namespace engine
