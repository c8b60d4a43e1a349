/*
 * Plays each gesture as a series of input states, setting the mouse position or button 0 and then
 * running a session frame, so the game sees one state before the next replaces it. A gesture lands
 * first, then presses, moves if it is a drag, and releases last. Without a main camera the
 * world-position steps change nothing, but the press and release still take place.
 */
#include "game/AutomationPointer.h"

#include "game/GameSession.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"

namespace {
constexpr float kFrame = 1.f / 60.f;
constexpr int kDragSteps = 8;
}  // namespace

bool AutomationPointer::PointAt(engine::Vec3 world) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Vec2 screen = camera->WorldToScreenPoint(world).xy();
  engine::Input::SetMousePosition({screen.x, screen.y, 0});
  return true;
}

void AutomationPointer::LandOn(engine::Vec3 world) {
  // A quick pointer lands with the press that follows, in the same frame.
  if (PointAt(world) && !_quick) _session.Frame(kFrame);
}

void AutomationPointer::LandOnScreen(engine::Vec2 screen) {
  engine::Input::SetMousePosition({screen.x, screen.y, 0});
  if (!_quick) _session.Frame(kFrame);
}

void AutomationPointer::MoveTo(engine::Vec3 world) {
  if (PointAt(world)) _session.Frame(kFrame);
}

void AutomationPointer::Button(bool down) {
  engine::Input::SetMouseButton(0, down);
  _session.Frame(kFrame);
}

void AutomationPointer::Tap(engine::Vec3 world) {
  LandOn(world);
  Button(true);
  Button(false);
}

void AutomationPointer::TapScreen(engine::Vec2 screen) {
  LandOnScreen(screen);
  Button(true);
  Button(false);
}

void AutomationPointer::Drag(engine::Vec3 from, engine::Vec3 to) {
  LandOn(from);
  Button(true);
  const int steps = _quick ? 1 : kDragSteps;
  // Starts at 1 because LandOn has covered the start; eight steps reach 1/8, 2/8 and so on to
  // exactly 1, so the release falls on the target.
  for (int i = 1; i <= steps; ++i)
    MoveTo(engine::Vec3::Lerp(from, to, static_cast<float>(i) / steps));
  Button(false);
}
