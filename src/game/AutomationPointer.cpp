/*
 * Builds taps and drags from single input changes, each followed by one session frame, so the game
 * sees every position and button state in turn. A screen tap takes three frames, 0.05 seconds of
 * game time.
 */
#include "game/AutomationPointer.h"

#include "game/GameSession.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"

namespace {
constexpr float kFrame = 1.f / 60.f;
constexpr int kDragSteps = 8;
}  // namespace

void AutomationPointer::MoveTo(engine::Vec3 world) {
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the pointer stays put and no frame runs.
  if (!camera) return;
  MoveToScreen(camera->WorldToScreenPoint(world).xy());
}

void AutomationPointer::MoveToScreen(engine::Vec2 screen) {
  engine::Input::SetMousePosition({screen.x, screen.y, 0});
  _session.Frame(kFrame);
}

void AutomationPointer::Button(bool down) {
  engine::Input::SetMouseButton(0, down);
  _session.Frame(kFrame);
}

void AutomationPointer::Tap(engine::Vec3 world) {
  MoveTo(world);
  Button(true);
  Button(false);
}

void AutomationPointer::TapScreen(engine::Vec2 screen) {
  MoveToScreen(screen);
  Button(true);
  Button(false);
}

// Steps run from 1/8 to 8/8, so the release happens exactly at the target.
void AutomationPointer::Drag(engine::Vec3 from, engine::Vec3 to) {
  MoveTo(from);
  Button(true);
  for (int i = 1; i <= kDragSteps; ++i)
    MoveTo(engine::Vec3::Lerp(from, to, static_cast<float>(i) / kDragSteps));
  Button(false);
}
