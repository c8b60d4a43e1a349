#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteShape.h"
#include "platform/ui/FillMethod.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

// One UI element for a backend to draw. All positions are screen pixels with the origin at the
// bottom-left corner and y pointing up; a window that counts from the top converts a rectangle
// with top = screenHeight - (y + height).
struct UIDrawCommand {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;

  // The element's rectangle (for an image that keeps its aspect, the fitted rectangle).
  Rect rect;
  // The colour to draw with: the element's colours, its button state tint and the alpha of the
  // canvas groups above it, all multiplied. Fully transparent elements get no command.
  Color color;
  // Degrees counter-clockwise about the centre of rect.
  float rotation = 0;
  // When clipped, draw only what falls inside clip (the scroll view the element is in).
  bool clipped = false;
  Rect clip;

  // Image: the procedural shape and the sprite's name; a painted picture, when the sprite has
  // one, is drawn instead of the shape.
  SpriteShape shape = SpriteShape::Rect;
  std::string spriteName;
  std::shared_ptr<const Picture> picture;
  // Image: how it is filled, and how much (0..1).
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  // Image: the part of rect to paint. For None, Horizontal and Vertical fills paint the shape
  // within this rectangle only (cut off, not squeezed); for Radial360 it is rect, and the backend
  // paints the pie of fillAmount x 360 degrees, clockwise from 12 o'clock.
  Rect fillRect;

  // Text: UTF-8, possibly with '\n' line breaks; the letter height in pixels; the placement.
  std::string text;
  float fontSize = 0;
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace engine
