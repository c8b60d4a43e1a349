#pragma once

#include "platform/engine/Math.h"
#include "platform/input/InputState.h"
#include "platform/input/Touch.h"

namespace engine {

// How the screen is held; portrait is taller than wide.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The process-wide pointer and screen state. A backend (the window, the automation driver or a
// test) feeds events whenever it has them; BeginFrame publishes everything fed since the previous
// call as the state of the new frame. The backend calls it once a frame from the engine's input
// phase, after handing over that frame's events:
//   engine.SetInputPhase([&] { PumpEvents(); Input::BeginFrame(); });
// So a press shows as "down" in exactly one frame, however long the button is then held.
class Input {
 public:
  // The whole state of the current frame.
  static const InputState& state();
  // The button (0 primary, 1 secondary, 2 middle) is held in this frame.
  static bool GetMouseButton(int button);
  // The button went down during the frame before this one's BeginFrame.
  static bool GetMouseButtonDown(int button);
  // The button came up during that time.
  static bool GetMouseButtonUp(int button);
  // Mouse position in screen pixels (bottom-left origin), z 0.
  static Vec3 mousePosition();
  // Wheel movement since the previous frame.
  static Vec2 mouseScrollDelta();
  static int touchCount();
  // The index-th finger in the order they went down; out of range logs an error.
  static Touch GetTouch(int index);
  static int screenWidth();
  static int screenHeight();
  static float dpi();
  // The part of the screen clear of notches and system bars, in pixels (bottom-left origin): the
  // screen less the safe-area insets, never less than nothing.
  static Rect safeArea();
  // From the screen's shape: portrait when it is at least as tall as wide, else landscape-left
  // (a desktop window is never turned over).
  static ScreenOrientation orientation();

  // Feeding, for backends and tests; each shows from the next BeginFrame on.
  static void SetMousePosition(Vec3 position);
  static void SetMouseButton(int button, bool down);
  // Wheel movements within one frame add up.
  static void AddScroll(Vec2 delta);
  static void SetScreen(int width, int height, float dpi);
  // Kept across screen changes until set again or Reset.
  static void SetSafeAreaInsets(ScreenInsets insets);
  // A finger event: Began, Moved, Ended or Canceled (Stationary is what a finger is by default).
  // A finger that goes down and up within one frame shows as Began, then as Ended in the next.
  static void SetTouch(int fingerId, Vec2 position, TouchPhase phase);

  // Publishes the fed events as the new frame's state and starts collecting the next one.
  static void BeginFrame();
  // No buttons, no fingers, the default screen; for a new session or test.
  static void Reset();
};

}  // namespace engine
