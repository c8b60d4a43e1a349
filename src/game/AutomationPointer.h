#pragma once

#include "platform/engine/Math.h"

class GameSession;

// Plays pointer gestures through the real input: the mouse is moved, pressed and released on
// the screen points of world positions, one frame at a time.
class AutomationPointer {
 public:
  explicit AutomationPointer(GameSession& session) : _session(session) {}

  void Tap(engine::Vec3 world);
  void Drag(engine::Vec3 from, engine::Vec3 to);
  // A tap on a screen point (pixels, bottom-left origin).
  void TapScreen(engine::Vec2 screen);

 private:
  void MoveTo(engine::Vec3 world);
  void MoveToScreen(engine::Vec2 screen);
  void Button(bool down);

  GameSession& _session;
};
