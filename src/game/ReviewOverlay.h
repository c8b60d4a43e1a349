#pragma once

namespace engine {
class SdlRenderer2D;
}

// Draws the "Rate this game" panel over the game while the store's review panel is open; the
// stars light up to the one under the mouse. An overlay of the window's renderer.
void DrawReviewOverlay(engine::SdlRenderer2D& renderer);
