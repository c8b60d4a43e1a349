#pragma once

#include <SDL.h>

#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/engine/Math.h"

// A left click on the middle of `target` (screen pixels, bottom-left origin) through the window's
// own event queue: the press and the release each run one frame.
template <class Frame>
void ClickInWindow(engine::SdlWindow& window, engine::Rect target, Frame frame) {
  for (bool down : {true, false}) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window.window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(target.center().x);
    e.button.y = static_cast<Sint32>(kWindowHeight - target.center().y);
    SDL_PushEvent(&e);
    frame();
  }
}
