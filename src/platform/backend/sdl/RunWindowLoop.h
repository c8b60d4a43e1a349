#pragma once

#include <functional>

namespace engine {

class Engine;
class SdlRenderer2D;
class SdlWindow;

// The game's frame loop in a window: each frame's input phase hands the window's events to Input
// (SdlWindow::PumpEvents, then Input::BeginFrame), the engine steps by the real time since the
// previous frame, and the draw phase draws and presents the frame. Frames are at most 60 a second
// (and wait for the display's refresh when the renderer has vsync).
//
// keepRunning runs before every frame (for the game's key presses or a script's next command);
// the loop ends when it returns false or the engine was asked to quit (the window closed). The
// caller then takes the game to the background and quits it. The engine's phases are cleared on
// return, so the window and renderer may go before the engine.
void RunWindowLoop(Engine& engine, SdlWindow& window, SdlRenderer2D& renderer,
                   const std::function<bool()>& keepRunning);

}  // namespace engine
