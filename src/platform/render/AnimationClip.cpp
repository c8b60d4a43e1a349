/*
 * Turns a clip's progress into a pose whose three curves all reach rest at progress 1.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AnimationPose AnimationClip::Evaluate(float progress) const {
  float u = std::clamp(progress, 0.f, 1.f);
  // At u 0.5 fall is still 0.75 but settle already 0.25.
  float fall = 1 - u * u;
  float settle = (1 - u) * (1 - u);
  float wobble = std::sin(2 * std::numbers::pi_v<float> * wobbleCycles * u) * (1 - u);
  return {offsetFrom * fall, wobbleDegrees * wobble, 1 + (scaleFrom - 1) * settle};
}

}  // namespace engine
