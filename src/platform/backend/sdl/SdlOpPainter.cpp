#include "platform/backend/sdl/SdlOpPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SdlColor.h"
#include "platform/backend/sdl/ShapeOutline.h"
#include "platform/backend/sdl/TurnedPixels.h"
#include "platform/backend/sdl/UprightFill.h"

namespace engine {

void SdlOpPainter::Paint(const SdlDrawOp& op) {
  switch (op.kind) {
    case SdlDrawOp::Kind::Clear: {
      const SDL_Color c = ToSdlColor(op.color);
      SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
      SDL_RenderClear(_renderer);
      break;
    }
    case SdlDrawOp::Kind::Rect:
      FillRect(op);
      break;
    case SdlDrawOp::Kind::Shape:
      FillShape(op.shape, op.at, op.size, op.degrees, op.color);
      break;
    case SdlDrawOp::Kind::Picture:
      CopyPicture(op);
      break;
    case SdlDrawOp::Kind::Gradient:
      FillGradient(op);
      break;
    case SdlDrawOp::Kind::Text:
      CopyText(op);
      break;
    case SdlDrawOp::Kind::Clip:
    case SdlDrawOp::Kind::Unclip:
      Clip(op);
      break;
  }
}

void SdlOpPainter::FillRect(const SdlDrawOp& op) {
  if (op.color.a <= 0) return;
  const SDL_Color c = ToSdlColor(op.color);
  const SDL_FRect r{op.at.x, op.at.y, op.size.x, op.size.y};
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRectF(_renderer, &r);
}

void SdlOpPainter::Clip(const SdlDrawOp& op) {
  if (op.kind == SdlDrawOp::Kind::Unclip) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const SDL_Rect clip{static_cast<int>(op.at.x), static_cast<int>(op.at.y),
                      static_cast<int>(op.size.x), static_cast<int>(op.size.y)};
  SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlOpPainter::CopyPicture(const SdlDrawOp& op) {
  if (!op.painted || op.color.a <= 0) return;
  const SdlPaintedPicture& painted = *op.painted;
  Vec2 centre = op.at, half = op.size;
  const SDL_Color c = ToSdlColor(op.color);
  // Within a pixel of its texture, a square picture is copied pixel for pixel on whole pixels.
  const float s = static_cast<float>(painted.side);
  if (op.degrees == 0 && std::fabs(2 * half.x - s) <= 1 && std::fabs(2 * half.y - s) <= 1) {
    centre = {std::round(centre.x - s / 2) + s / 2, std::round(centre.y - s / 2) + s / 2};
    half = {s / 2, s / 2};
  }
  // SDL's software renderer turns, tints and fades a copy many times slower than it copies.
  const bool tinted = (c.r & c.g & c.b & c.a) != 255;
  if ((op.degrees != 0 || tinted) && CopyTurned(painted, centre, half, op.degrees, c)) return;
  SDL_Texture* texture = painted.texture.get();
  const SDL_FRect target{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  Copy(texture, target, op.degrees);
}

void SdlOpPainter::FillGradient(const SdlDrawOp& op) {
  // Bands of a few rows, only those on the frame: as smooth as the texture, at the cost of a fill.
  constexpr float kBandRows = 3;
  const Vec2 centre = op.at, half = op.size;
  const Color tint = op.color;
  const float top = centre.y - half.y, height = 2 * half.y;
  const float from = std::max(0.f, top);
  const float to = std::min(static_cast<float>(_targetHeight), top + height);
  for (float y = from; y < to; y += kBandRows) {
    const float t = std::clamp((y + kBandRows / 2 - top) / height, 0.f, 1.f);
    const Color row{
        (op.top.r + (op.bottom.r - op.top.r) * t) * tint.r,
        (op.top.g + (op.bottom.g - op.top.g) * t) * tint.g,
        (op.top.b + (op.bottom.b - op.top.b) * t) * tint.b,
        (op.top.a + (op.bottom.a - op.top.a) * t) * tint.a,
    };
    const SDL_Color c = ToSdlColor(row);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect band{centre.x - half.x, y, 2 * half.x, std::min(kBandRows, to - y)};
    SDL_RenderFillRectF(_renderer, &band);
  }
}

void SdlOpPainter::Copy(SDL_Texture* texture, const SDL_FRect& target, float degrees) {
  // An upright copy takes the renderer's plain path: a turned one makes SDL's software renderer
  // turn a copy of the texture first.
  if (degrees == 0) {
    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
    return;
  }
  // SDL turns clockwise on screen; the scene's angles are counter-clockwise.
  SDL_RenderCopyExF(_renderer, texture, nullptr, &target, -degrees, nullptr, SDL_FLIP_NONE);
}

bool SdlOpPainter::CopyTurned(const SdlPaintedPicture& painted, Vec2 centre, Vec2 half,
                              float degrees, SDL_Color tint) {
  const SDL_Rect box = TurnedBounds(centre, half, degrees, _targetWidth, _targetHeight);
  if (box.w <= 0 || box.h <= 0) return true;
  SDL_Texture* scratch = Scratch(box.w, box.h);
  const SDL_Rect area{0, 0, box.w, box.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (!scratch || SDL_LockTexture(scratch, &area, &pixels, &pitch) != 0) return false;
  TurnPixels(painted.premultiplied.data(), painted.side, centre, half, degrees, tint, box,
             static_cast<uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(scratch);
  SDL_RenderCopy(_renderer, scratch, &area, &box);
  return true;
}

SDL_Texture* SdlOpPainter::Scratch(int width, int height) {
  if (_scratch && width <= _scratchWidth && height <= _scratchHeight) return _scratch.get();
  _scratchWidth = std::max(width, _scratchWidth);
  _scratchHeight = std::max(height, _scratchHeight);
  _scratch.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   _scratchWidth, _scratchHeight));
  if (!_scratch) {
    // Turned pictures then go through SDL's own turn.
    _scratchWidth = _scratchHeight = 0;
    return nullptr;
  }
  SDL_SetTextureBlendMode(_scratch.get(), SDL_BLENDMODE_BLEND);
  return _scratch.get();
}

void SdlOpPainter::FillShape(SpriteShape shape, Vec2 centre, Vec2 half, float degrees,
                             Color color) {
  if (color.a <= 0) return;
  SDL_Color c = ToSdlColor(color);
  if (degrees == 0 && FillUpright(_renderer, shape, centre, half, c, _vertices, _indices)) return;
  std::vector<Vec2> points = ShapeOutline::Points(shape, half);
  if (points.size() < 3) return;
  float cosine = std::cos(degrees * kDeg2Rad), sine = std::sin(degrees * kDeg2Rad);
  _vertices.clear();
  _vertices.push_back({{centre.x, centre.y}, c, {}});
  for (Vec2 p : points) {
    // Turned with y up, then flipped into the frame's y-down pixels.
    Vec2 turned{p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
    _vertices.push_back({{centre.x + turned.x, centre.y - turned.y}, c, {}});
  }
  if (shape == SpriteShape::Star)
    FanIndices(static_cast<int>(points.size()));
  else
    StripIndices(static_cast<int>(points.size()));
  // An opaque shape needs no blending, which SDL's software renderer does pixel by pixel.
  SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                     _indices.data(), static_cast<int>(_indices.size()));
}

void SdlOpPainter::FanIndices(int count) {
  _indices.clear();
  for (int i = 0; i < count; ++i) _indices.insert(_indices.end(), {0, 1 + i, 1 + (i + 1) % count});
}

void SdlOpPainter::StripIndices(int count) {
  // Outline points are vertices 1..count. Starting from the topmost, the strip goes back and
  // forth between the two sides: each triangle spans the shape's width over a short height, so
  // little of its bounding box lies outside it (SDL's software renderer tests every pixel of a
  // triangle's bounding box, which makes a fan from the centre many times slower).
  int top = 0;
  for (int i = 1; i < count; ++i)
    if (_vertices[1 + i].position.y < _vertices[1 + top].position.y) top = i;
  _indices.clear();
  int left = 0, right = 0;
  int previous = top, before = -1;
  for (int k = 1; k < count; ++k) {
    const int next = k % 2 == 1 ? (top + ++right) % count : (top - ++left + count) % count;
    if (before >= 0) _indices.insert(_indices.end(), {1 + before, 1 + previous, 1 + next});
    before = previous;
    previous = next;
  }
}

void SdlOpPainter::CopyText(const SdlDrawOp& op) {
  if (op.color.a <= 0) return;
  const SdlText* text = _texts.Get(op.text, op.fontSize);
  if (!text) return;
  SDL_Color c = ToSdlColor(op.color);
  const float w = static_cast<float>(text->width), h = static_cast<float>(text->height);
  SDL_FRect target{op.at.x - w * op.scale / 2, op.at.y - h * op.scale / 2, w * op.scale,
                   h * op.scale};
  // Within a pixel of its size, a text is copied pixel for pixel on whole pixels, as pictures.
  if (op.degrees == 0 && std::fabs(target.w - w) <= 1 && std::fabs(target.h - h) <= 1)
    target = {std::round(op.at.x - w / 2), std::round(op.at.y - h / 2), w, h};
  SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(text->texture, c.a);
  Copy(text->texture, target, op.degrees);
}

}  // namespace engine
