#include "game/FingerFeed.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace {

// A finger id well away from those a real touch screen would use.
constexpr int kFirstFingerId = 900;

engine::Vec2 FingerPosition(int finger) {
  const float spacing = 14;
  return {6, static_cast<float>(engine::Input::screenHeight()) / 2 + spacing * finger};
}

}  // namespace

void FingerFeed::SetFingers(int count) {
  count = std::clamp(count, 0, kMaxFingers);
  for (int f = count; f < _down; ++f)
    engine::Input::SetTouch(kFirstFingerId + f, FingerPosition(f), engine::TouchPhase::Ended);
  for (int f = _down; f < count; ++f)
    engine::Input::SetTouch(kFirstFingerId + f, FingerPosition(f), engine::TouchPhase::Began);
  _down = count;
}
