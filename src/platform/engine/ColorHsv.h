#pragma once

#include "platform/engine/Math.h"

namespace engine {

// The opaque colour of a hue, saturation and value, each 0..1 (a hue outside wraps round).
Color ColorFromHsv(float hue, float saturation, float value);

}  // namespace engine
