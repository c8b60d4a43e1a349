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

  // Quick gestures take the fewest frames the input tells apart, as a finger's do: it lands and
  // presses in one frame, a drag makes one move, and each gesture ends on its release. Off, the
  // pointer first moves onto its point and a drag moves in eight steps, as a mouse does.
  void SetQuick(bool quick) { _quick = quick; }

 private:
  // Puts the pointer on the point a gesture starts at (a frame of its own unless quick).
  void LandOn(engine::Vec3 world);
  void LandOnScreen(engine::Vec2 screen);
  // Moves the pointer there in a frame.
  void MoveTo(engine::Vec3 world);
  void Button(bool down);
  // Puts the mouse on the screen point of a world position; false without a main camera.
  static bool PointAt(engine::Vec3 world);

  GameSession& _session;
  bool _quick = false;
};
