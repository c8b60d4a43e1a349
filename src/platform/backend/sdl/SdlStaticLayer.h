#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/backend/sdl/SdlDrawOp.h"
#include "platform/backend/sdl/SdlHandles.h"

namespace engine {

class SdlOpPainter;

// The part of the frame that stays the same, kept as one texture: the leading steps of a frame
// that are equal to those of the frame before (the background, the backdrop, the places at rest),
// drawn once and then copied in one piece, which SDL's software renderer does many times faster
// than drawing them again.
//
// It is drawn again whenever one of the steps it holds differs from the new frame's (a resize, a
// world switch, a field that grew, a place lit up, a camera that moved), then holding only the
// steps the last two frames shared. Once the frames have shared more steps for kSettleFrames in a
// row, it takes those in too.
class SdlStaticLayer {
 public:
  static constexpr int kSettleFrames = 30;

  // Borrows the renderer, which must outlive the layer.
  explicit SdlStaticLayer(SDL_Renderer* renderer) : _renderer(renderer) {}

  // Puts the frame's still steps onto `frame` (the render target, width x height): from the
  // layer, drawn again first when needed. Returns how many of the leading steps it put there, 0
  // when none stayed (the caller draws them all).
  size_t Restore(const std::vector<SdlDrawOp>& ops, SDL_Texture* frame, int width, int height,
                 SdlOpPainter& painter);
  // Keeps the frame's steps to compare the next frame with; leaves `ops` with the old ones.
  void EndFrame(std::vector<SdlDrawOp>& ops) { _previous.swap(ops); }
  // Forgets everything (a resize: it tries again to make its texture).
  void Clear();
  // How many times the layer was drawn.
  int rebuilds() const { return _rebuilds; }
  size_t heldSteps() const { return _held.size(); }

 private:
  // The longest leading run of `ops` shared with the frame before that ends with no clip in
  // force.
  size_t StillSteps(const std::vector<SdlDrawOp>& ops) const;
  bool Holds(const std::vector<SdlDrawOp>& ops) const;
  bool Rebuild(const std::vector<SdlDrawOp>& ops, size_t count, SDL_Texture* frame, int width,
               int height, SdlOpPainter& painter);

  SDL_Renderer* _renderer;
  SdlTexturePtr _texture;
  int _width = 0, _height = 0;
  std::vector<SdlDrawOp> _held;
  std::vector<SdlDrawOp> _previous;
  int _settled = 0;
  int _rebuilds = 0;
  bool _unavailable = false;
};

}  // namespace engine
