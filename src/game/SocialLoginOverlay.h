#pragma once

namespace engine {
class SdlRenderer2D;
}

// Draws the social network's sign-in dialog over the game while it is open; an overlay of the
// window's renderer.
void DrawSocialLoginOverlay(engine::SdlRenderer2D& renderer);
