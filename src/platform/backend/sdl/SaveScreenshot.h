#pragma once

#include <string>

namespace engine {

class SdlRenderer2D;

// Writes the last frame the renderer drew as a PNG file (the automation's "screenshot FILE.png"
// in a window run); false with the reason logged when it cannot.
bool SaveScreenshot(const SdlRenderer2D& renderer, const std::string& path);

}  // namespace engine
