#pragma once

namespace engine {
class SdlRenderer2D;
}

// Draws the UI of the current frame (the HUD and popups, then a native dialog if one is shown,
// as a modal box) over the scene; an overlay of the window's renderer.
void DrawUiOverlay(engine::SdlRenderer2D& renderer);
// Draws the canvases shown in the main camera's view (a world's backdrop) behind the scene's
// sprites; an underlay of the window's renderer.
void DrawUiUnderlay(engine::SdlRenderer2D& renderer);
