#pragma once

namespace engine {

// The procedural outline a backend draws for a sprite; None draws only the renderer's label.
enum class SpriteShape { None, Rect, RoundedRect, Circle, Diamond, Hexagon, Star };

}  // namespace engine
