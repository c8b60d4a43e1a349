#pragma once

#include "platform/engine/Component.h"

namespace engine {

// Marks an interface object that catches pointer input while enabled and active, so that nothing
// below it receives the input.
class InputBlocker : public Component {};

}  // namespace engine
