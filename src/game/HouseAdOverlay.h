#pragma once

namespace engine {
class SdlRenderer2D;
}

// Draws what the ad SDK shows over the game: each shown banner as a strip at its edge, then the
// full-screen house ad in front, if any; an overlay of the window's renderer.
void DrawHouseAdOverlay(engine::SdlRenderer2D& renderer);
