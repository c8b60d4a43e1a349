#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteShape.h"

namespace engine {

// A picture, drawn procedurally: a named shape in a colour, or, when it has one, a painted
// picture tinted by the colour's alpha (shared: copies of a sprite show the same picture).
struct Sprite {
  std::string name;
  SpriteShape shape = SpriteShape::Rect;
  Color color{};
  std::shared_ptr<const Picture> picture;
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
