#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/backend/sdl/SdlDrawOp.h"

namespace engine {

// The box of frame pixels (y down) a step may change; empty for a clip.
SDL_Rect StepBounds(const SdlDrawOp& op);

// Moves the overlay's steps that have stayed the same (the HUD's panels and labels) in front of
// the scene's sprites, so that the static layer can hold them too. A step moves only when no
// step it would move past touches its pixels, so the frame looks exactly the same; and only once
// it has been the same and clear of them for kQuietFrames frames in a row, so that a step a
// flying coin crosses now and then does not keep changing the order. Steps inside a clip stay
// where they are.
class SdlOverlayHoist {
 public:
  static constexpr int kQuietFrames = 120;
  // How far ahead a step is looked for among the frame before's (steps come and go in between).
  static constexpr size_t kSearchSteps = 8;

  // `ops` holds the background and underlays, the sprites from `sceneStart` and the overlays
  // from `overlayStart`; afterwards it holds the background and underlays, the moved steps, the
  // sprites and the overlay's other steps.
  void Reorder(std::vector<SdlDrawOp>& ops, size_t sceneStart, size_t overlayStart);

 private:
  // Where `op` was in the frame before, looking from `from` on; _previous.size() when not there.
  size_t FindPrevious(const SdlDrawOp& op, size_t from) const;

  // The overlay's steps of the frame before, in their own order, and for each how many frames
  // in a row it has been the same and clear of the sprites and of the changed steps before it.
  std::vector<SdlDrawOp> _previous;
  std::vector<int> _quiet;
};

}  // namespace engine
