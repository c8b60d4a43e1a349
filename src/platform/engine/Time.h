#pragma once

#include <cstdint>

namespace engine {

// The frame clock of the running engine: scaled time stands still at time scale 0.
struct FrameTime {
  double time = 0;          // scaled seconds since start
  float deltaTime = 0;      // scaled seconds of this frame
  double unscaledTime = 0;  // real seconds since start
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.f / 3.f;  // a longer frame counts as this long
  int64_t frameCount = 0;
};

// Static access to the current engine's frame clock.
class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
};

}  // namespace engine
