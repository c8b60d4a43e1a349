#pragma once

#include <vector>

namespace engine {

// A curve from time to value through keys, straight between neighbouring keys and flat before
// the first and after the last. An empty curve is 0 everywhere.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
  };

  AnimationCurve() = default;
  // Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return _keys; }

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
