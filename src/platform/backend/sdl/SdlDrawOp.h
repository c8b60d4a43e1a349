#pragma once

#include <memory>
#include <string>

#include "platform/backend/sdl/SdlPictureCache.h"
#include "platform/engine/Math.h"
#include "platform/render/SpriteShape.h"

namespace engine {

// One drawing step of a frame, in frame pixels (y down), recorded before anything is drawn so
// that a frame can be compared with the one before it (SdlStaticLayer).
struct SdlDrawOp {
  enum class Kind : unsigned char { Clear, Rect, Shape, Picture, Gradient, Text, Clip, Unclip };

  Kind kind = Kind::Clear;
  SpriteShape shape = SpriteShape::None;
  // Shape, Picture, Gradient, Text: the centre and the half size. Rect, Clip: the top-left corner
  // and the size (whole pixels for Clip).
  Vec2 at, size;
  float degrees = 0;
  Color color;
  // The picture's texture (held, so the same one while any step holds it); a gradient's colours.
  std::shared_ptr<const SdlPaintedPicture> painted;
  Color top, bottom;
  std::string text;
  int fontSize = 0;
  float scale = 1;
  // A clip is in force after this step (a frame cannot be cut there).
  bool clipOpen = false;

  // Draws the same pixels.
  bool operator==(const SdlDrawOp&) const = default;
};

}  // namespace engine
