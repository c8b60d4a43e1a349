#pragma once

namespace engine {
class SdlRenderer2D;
}

// Draws the privacy question over the game while the consent plug-in asks; an overlay of the
// window's renderer.
void DrawConsentOverlay(engine::SdlRenderer2D& renderer);
