#pragma once

namespace engine {

// How much of an image shows, by its fill amount: None shows all of it; Horizontal fills from the
// left edge, Vertical from the bottom edge; Radial360 is a pie growing clockwise from 12 o'clock.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

}  // namespace engine
