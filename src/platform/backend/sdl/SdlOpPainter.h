#pragma once

#include <SDL.h>

#include <vector>

#include "platform/backend/sdl/SdlDrawOp.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlPictureCache.h"
#include "platform/backend/sdl/SdlTextCache.h"

namespace engine {

// Draws recorded steps with an SDL renderer onto its current target, in the ways that are cheap
// for SDL's software renderer: opaque fills without blending, rectangles as fills, pictures and
// texts at rest copied pixel for pixel, turned or tinted pictures turned and tinted by our own
// code, gradients as bands of rows.
class SdlOpPainter {
 public:
  // Borrows both; texts come from the cache, pictures with their steps.
  SdlOpPainter(SDL_Renderer* renderer, SdlTextCache& texts) : _renderer(renderer), _texts(texts) {}

  // The size of the target in pixels: gradients fill only its rows, turned pictures only its
  // pixels.
  void SetTargetSize(int width, int height) {
    _targetWidth = width;
    _targetHeight = height;
  }
  void Paint(const SdlDrawOp& op);

 private:
  void FillRect(const SdlDrawOp& op);
  // Fills a shape centred on a point of the frame (y down); half size in pixels.
  void FillShape(SpriteShape shape, Vec2 centre, Vec2 half, float degrees, Color color);
  // The triangles of a fan from the centre (vertex 0) over `count` outline points, for any shape
  // whose outline is star-shaped about its centre, and of a strip across a convex outline.
  void FanIndices(int count);
  void StripIndices(int count);
  void CopyPicture(const SdlDrawOp& op);
  void FillGradient(const SdlDrawOp& op);
  // Copies a whole texture onto the frame's rectangle, turned counter-clockwise.
  void Copy(SDL_Texture* texture, const SDL_FRect& target, float degrees);
  // A turned or tinted picture, turned, scaled and tinted by our own code into the scratch
  // texture and copied from there pixel for pixel; false when the scratch texture cannot take it.
  bool CopyTurned(const SdlPaintedPicture& painted, Vec2 centre, Vec2 half, float degrees,
                  SDL_Color tint);
  // The scratch texture, at least width x height.
  SDL_Texture* Scratch(int width, int height);
  // Draws a rendered text, scaled, centred on a point of the frame (y down).
  void CopyText(const SdlDrawOp& op);
  void Clip(const SdlDrawOp& op);

  SDL_Renderer* _renderer;
  SdlTextCache& _texts;
  int _targetWidth = 0, _targetHeight = 0;
  SdlTexturePtr _scratch;
  int _scratchWidth = 0, _scratchHeight = 0;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
