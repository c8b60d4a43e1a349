#include "game/FingerFeed.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace {

// A finger id well away from those a real touch screen would use.
constexpr int kFirstFingerId = 900;

// Between the buttons at the left edge and the field's places, one finger above the other.
engine::Vec2 FingerPosition(int finger) {
  const float spacing = 14;
  return {static_cast<float>(engine::Input::screenWidth()) * 0.22f,
          static_cast<float>(engine::Input::screenHeight()) * 0.4f + spacing * finger};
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
