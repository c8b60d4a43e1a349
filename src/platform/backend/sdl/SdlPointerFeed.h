#pragma once

#include <SDL.h>

#include <map>

#include "platform/engine/Math.h"

namespace engine {

// Turns SDL's mouse, wheel and finger events into Input feeding, in the screen pixels of Input
// (origin at the bottom-left corner). Window coordinates are scaled to the renderer's pixels when
// the two differ (high-density displays). Mouse events that SDL makes up from fingers move the
// pointer but press no buttons: the fingers themselves arrive as touches.
class SdlPointerFeed {
 public:
  // The window's size in its own coordinates and the drawable size in pixels.
  void SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // Feeds the event to Input when it is a pointer event; true when it was one.
  bool Handle(const SDL_Event& event);
  // Lets go of everything held: buttons come up and fingers are cancelled (the window lost focus,
  // so their releases will not arrive).
  void ReleaseAll();

 private:
  Vec2 WindowToScreen(float x, float y) const;
  void HandleButton(const SDL_MouseButtonEvent& event, bool down);
  void HandleWheel(const SDL_MouseWheelEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  // The lowest finger id of Input not held by another finger.
  int FreeFingerIndex() const;

  int _windowWidth = 1, _windowHeight = 1;
  int _pixelWidth = 1, _pixelHeight = 1;
  unsigned _heldButtons = 0;  // bit per Input button
  struct Finger {
    int index = 0;
    Vec2 position{};
  };
  std::map<SDL_FingerID, Finger> _fingers;
};

}  // namespace engine
