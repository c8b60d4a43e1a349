#pragma once

namespace engine {

// Where a finger is in its life: it went down this frame, moved, rested, lifted, or the system
// took it away.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
