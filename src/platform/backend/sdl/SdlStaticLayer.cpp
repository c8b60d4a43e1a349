/*
 * Copies the repeated opening steps of a frame from one texture in place of painting them again.
 * Restore checks the new steps against the held ones and the previous frame's, calls Rebuild when
 * the texture no longer fits or a longer run has settled, and reports how many steps the caller
 * can skip. EndFrame has to follow Restore in each frame, since it supplies the steps the next
 * comparison uses.
 */
#include "platform/backend/sdl/SdlStaticLayer.h"

#include <algorithm>
#include <string>

#include "platform/backend/sdl/SdlOpPainter.h"
#include "platform/engine/Log.h"

namespace engine {

size_t SdlStaticLayer::Restore(const std::vector<SdlDrawOp>& ops, SDL_Texture* frame, int width,
                               int height, SdlOpPainter& painter) {
  if (_unavailable) return 0;
  const size_t still = StillSteps(ops);
  bool holds = Holds(ops) && width == _width && height == _height;
  // A longer shared run is not taken in at once: with 10 steps held and 14 shared, 29 frames in a
  // row still copy the 10 and the thirtieth redraws the layer with 14.
  if (holds && still > _held.size())
    holds = ++_settled < kSettleFrames;
  else
    _settled = 0;
  if (!holds && (still == 0 || !Rebuild(ops, still, frame, width, height, painter))) {
    _held.clear();
    return 0;
  }
  SDL_RenderCopy(_renderer, _texture.get(), nullptr, nullptr);
  return _held.size();
}

void SdlStaticLayer::Clear() {
  _texture.reset();
  _width = _height = 0;
  _held.clear();
  _previous.clear();
  _settled = 0;
  _unavailable = false;
}

size_t SdlStaticLayer::StillSteps(const std::vector<SdlDrawOp>& ops) const {
  const auto shared = std::mismatch(ops.begin(), ops.end(), _previous.begin(), _previous.end());
  // Copying the texture sets no clip, so the run is cut back past steps that leave one in force:
  // if 5 match and the last two leave a clip open, 3 remain.
  size_t count = static_cast<size_t>(shared.first - ops.begin());
  while (count > 0 && ops[count - 1].clipOpen) --count;
  return count;
}

bool SdlStaticLayer::Holds(const std::vector<SdlDrawOp>& ops) const {
  return _texture && !_held.empty() && _held.size() <= ops.size() &&
         std::equal(_held.begin(), _held.end(), ops.begin());
}

bool SdlStaticLayer::Rebuild(const std::vector<SdlDrawOp>& ops, size_t count, SDL_Texture* frame,
                             int width, int height, SdlOpPainter& painter) {
  if (!_texture || width != _width || height != _height) {
    _texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height));
    _width = _texture ? width : 0;
    _height = _texture ? height : 0;
    if (!_texture) {
      // Frames of this size are then drawn step by step.
      _unavailable = true;
      Log::Warning("SdlStaticLayer: cannot make a " + std::to_string(width) + "x" +
                   std::to_string(height) + " layer: " + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(_renderer, _texture.get()) != 0) return false;
  for (size_t i = 0; i < count; ++i) painter.Paint(ops[i]);
  SDL_RenderSetClipRect(_renderer, nullptr);
  _held.assign(ops.begin(), ops.begin() + static_cast<std::ptrdiff_t>(count));
  ++_rebuilds;
  // The caller paints the remaining steps into the frame, so failing to switch back counts as a
  // failed rebuild.
  return SDL_SetRenderTarget(_renderer, frame) == 0;
}

}  // namespace engine
