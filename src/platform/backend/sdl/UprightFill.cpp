/*
 * Fills upright rectangles with plain box fills and adds a small triangle fan for each rounded
 * corner. FillUpright snaps the edges to whole pixels, draws the straight parts through FillBox,
 * then gathers the four corners with AddCorner and sends them in a single geometry call. The
 * caller's vectors serve as scratch space, and their old contents are dropped when corners are
 * drawn.
 */
#include "platform/backend/sdl/UprightFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/backend/sdl/ShapeOutline.h"

namespace engine {
namespace {

void FillBox(SDL_Renderer* renderer, float left, float top, float right, float bottom) {
  if (right <= left || bottom <= top) return;
  const SDL_FRect box{left, top, right - left, bottom - top};
  SDL_RenderFillRectF(renderer, &box);
}

// A quarter disc about `corner`, from `from` radians over a quarter turn (y down).
void AddCorner(Vec2 corner, float radius, float from, SDL_Color color,
               std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  const int steps = std::max(2, ShapeOutline::CircleSegments(radius) / 4);
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({{corner.x, corner.y}, color, {}});
  for (int i = 0; i <= steps; ++i) {
    const float a = from + std::numbers::pi_v<float> / 2 * static_cast<float>(i) / steps;
    vertices.push_back(
        {{corner.x + radius * std::cos(a), corner.y + radius * std::sin(a)}, color, {}});
    // The fan's centre sits at `first` and arc point i at first + 1 + i, so each triangle joins
    // the centre to arc points i - 1 and i. Counting from `first` lets the four corners share one
    // vertex list.
    if (i > 0) indices.insert(indices.end(), {first, first + i, first + i + 1});
  }
}

}  // namespace

bool FillUpright(SDL_Renderer* renderer, SpriteShape shape, Vec2 centre, Vec2 half, SDL_Color color,
                 std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  if (shape != SpriteShape::Rect && shape != SpriteShape::RoundedRect) return false;
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  // An opaque colour can overwrite the pixels without blending. This mode also applies to the
  // corner triangles, as they have no texture.
  SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Whole pixels, so that the pieces meet without gaps or overlaps.
  const float left = std::round(centre.x - half.x), right = std::round(centre.x + half.x);
  const float top = std::round(centre.y - half.y), bottom = std::round(centre.y + half.y);
  if (shape == SpriteShape::Rect) {
    FillBox(renderer, left, top, right, bottom);
    return true;
  }
  // The radius is rounded too, so the boxes' inner edges stay on whole pixels. For a box from (10,
  // 10) to (110, 50) it is 8: the top and bottom boxes span x 18 to 102, and the middle one spans
  // the full width from y 18 to 42.
  const float r = std::round(ShapeOutline::CornerRadius(half));
  // Wide boxes rather than tall strips: SDL fills row by row, and each row costs the same.
  FillBox(renderer, left + r, top, right - r, top + r);
  FillBox(renderer, left, top + r, right, bottom - r);
  FillBox(renderer, left + r, bottom - r, right - r, bottom);
  // On very small boxes the radius rounds to 0 and the middle box has already covered everything.
  if (r <= 0) return true;
  vertices.clear();
  indices.clear();
  const float pi = std::numbers::pi_v<float>;
  // With y down, angles from 0 to a quarter turn point right and down, so the corners run from
  // bottom right through bottom left and top left to top right.
  AddCorner({right - r, bottom - r}, r, 0, color, vertices, indices);
  AddCorner({left + r, bottom - r}, r, pi / 2, color, vertices, indices);
  AddCorner({left + r, top + r}, r, pi, color, vertices, indices);
  AddCorner({right - r, top + r}, r, 3 * pi / 2, color, vertices, indices);
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
  return true;
}

}  // namespace engine
