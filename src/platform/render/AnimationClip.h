#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/render/AnimationPose.h"

namespace engine {

// A short procedural animation that starts away from the rest pose and ends on it, described by
// data: a fall from `offsetFrom` (gathering speed, like a drop), a scale that settles from
// `scaleFrom` to 1 (a pop), and a rotation wobble of `wobbleDegrees` that dies out (a shake).
struct AnimationClip {
  std::string name;
  float duration = 0.3f;
  Vec3 offsetFrom{};
  float scaleFrom = 1;
  float wobbleDegrees = 0;
  float wobbleCycles = 3;

  // The pose at `progress` (0 the start, 1 the end, clamped).
  AnimationPose Evaluate(float progress) const;
};

}  // namespace engine
