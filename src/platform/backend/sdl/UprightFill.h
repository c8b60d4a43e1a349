#pragma once

#include <SDL.h>

#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/SpriteShape.h"

namespace engine {

// Fills an upright rectangle or rounded rectangle the fast way for SDL's software renderer: the
// straight parts as filled rectangles (a copy of the colour when opaque), only the corners as
// triangles. Its pieces do not overlap, so a translucent colour blends once everywhere. Centre
// and half size in frame pixels (y down); false for other shapes, which it leaves alone.
bool FillUpright(SDL_Renderer* renderer, SpriteShape shape, Vec2 centre, Vec2 half, SDL_Color color,
                 std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

}  // namespace engine
