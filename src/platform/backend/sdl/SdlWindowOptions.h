#pragma once

#include <string>

namespace engine {

// How the game's window opens.
struct SdlWindowOptions {
  std::string title = "merge-idle";
  // Size in window coordinates; the window can be resized afterwards.
  int width = 1280;
  int height = 720;
  // The font every text is set in (Debian's fonts-dejavu-core).
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Presents frames in step with the display's refresh.
  bool vsync = true;
};

}  // namespace engine
