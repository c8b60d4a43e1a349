/*
 * Runs the engine step by step, timing each pass with SDL's performance counter and sleeping off
 * what is left of a sixtieth of a second.
 */
#include "platform/backend/sdl/RunWindowLoop.h"

#include <SDL.h>

#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

constexpr double kMinimumFrameSeconds = 1.0 / 60;

double Seconds(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

void RunWindowLoop(Engine& engine, SdlWindow& window, SdlRenderer2D& renderer,
                   const std::function<bool()>& keepRunning) {
  engine.SetInputPhase([&window] {
    window.PumpEvents();
    Input::BeginFrame();
  });
  engine.SetDrawPhase([&renderer] { renderer.DrawFrame(); });
  Uint64 frameStart = SDL_GetPerformanceCounter();
  double lastFrameSeconds = kMinimumFrameSeconds;
  while (!engine.quitRequested() && (!keepRunning || keepRunning())) {
    // The step gets the length of the pass before it, sleep included; the first has none to go by
    // and gets 1/60 s.
    engine.Step(static_cast<float>(lastFrameSeconds));
    double spent = Seconds(frameStart, SDL_GetPerformanceCounter());
    // The sleep is cut to whole milliseconds: after 10 ms of work 6.67 remain, so 6 are slept.
    if (spent < kMinimumFrameSeconds)
      SDL_Delay(static_cast<Uint32>((kMinimumFrameSeconds - spent) * 1000));
    Uint64 now = SDL_GetPerformanceCounter();
    lastFrameSeconds = Seconds(frameStart, now);
    frameStart = now;
  }
  engine.SetInputPhase({});
  engine.SetDrawPhase({});
}

}  // namespace engine
