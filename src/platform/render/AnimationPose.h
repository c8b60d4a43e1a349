#pragma once

#include "platform/engine/Math.h"

namespace engine {

// How far an animated visual is moved from its rest pose at one moment of a clip.
struct AnimationPose {
  Vec3 offset{};       // added to the rest position
  float rotation = 0;  // degrees added to the rest rotation
  float scale = 1;     // multiplies the rest scale
};

}  // namespace engine
