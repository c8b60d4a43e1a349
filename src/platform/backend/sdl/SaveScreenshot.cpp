/*
 * Reads the renderer's kept frame into a surface, which frees itself on return, and saves it as
 * PNG. A null frame needs no message here, as ReadFrame has logged why.
 */
#include "platform/backend/sdl/SaveScreenshot.h"

#include <SDL_image.h>

#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/engine/Log.h"

namespace engine {

bool SaveScreenshot(const SdlRenderer2D& renderer, const std::string& path) {
  SdlSurfacePtr frame = renderer.ReadFrame();
  if (!frame) return false;
  if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
    Log::Error("SaveScreenshot: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  Log::Info("SaveScreenshot: wrote " + path);
  return true;
}

}  // namespace engine
