#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/render/SpriteShape.h"

namespace engine {

// A picture, drawn procedurally: a named shape in a colour.
struct Sprite {
  std::string name;
  SpriteShape shape = SpriteShape::Rect;
  Color color{};
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
