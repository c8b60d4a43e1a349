/*
 * Passes pointer events on to Input while remembering what is held down. Handle sends each event
 * to the helper for its kind, which converts the position first. Held buttons are bits in a mask
 * and fingers sit in a map from SDL's id to a small index; ReleaseAll walks both to end whatever
 * is still down. Positions rest on the sizes given to SetGeometry, so it has to be called before
 * the first event and again when the window changes size.
 */
#include "platform/backend/sdl/SdlPointerFeed.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace engine {
namespace {

// Input's button for an SDL button, or -1.
int InputButton(Uint8 sdlButton) {
  // Spelled out because the orders differ: SDL numbers the middle button before the right one.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void SdlPointerFeed::SetGeometry(int windowWidth, int windowHeight, int pixelWidth,
                                 int pixelHeight) {
  // Sizes below 1 are raised to 1, which keeps WindowToScreen from dividing by zero.
  _windowWidth = std::max(windowWidth, 1);
  _windowHeight = std::max(windowHeight, 1);
  _pixelWidth = std::max(pixelWidth, 1);
  _pixelHeight = std::max(pixelHeight, 1);
}

bool SdlPointerFeed::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      Input::SetMousePosition(
          WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_MOUSEWHEEL:
      HandleWheel(event.wheel);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      return true;
    default:
      return false;
  }
}

void SdlPointerFeed::ReleaseAll() {
  for (int button = 0; button < InputState::kMouseButtons; ++button)
    if (_heldButtons & (1u << button)) Input::SetMouseButton(button, false);
  _heldButtons = 0;
  for (const auto& [id, finger] : _fingers)
    Input::SetTouch(finger.index, finger.position, TouchPhase::Canceled);
  _fingers.clear();
}

Vec2 SdlPointerFeed::WindowToScreen(float x, float y) const {
  // Window coordinates name pixels from the top-left; a pixel's centre stands for it.
  float sx = static_cast<float>(_pixelWidth) / static_cast<float>(_windowWidth);
  float sy = static_cast<float>(_pixelHeight) / static_cast<float>(_windowHeight);
  // A 100x50 window on 200x100 pixels turns its top-left (0, 0) into (1, 99).
  return {(x + 0.5f) * sx, static_cast<float>(_pixelHeight) - (y + 0.5f) * sy};
}

void SdlPointerFeed::HandleButton(const SDL_MouseButtonEvent& event, bool down) {
  // The position goes first so that the press lands where it happened, and it is set even for
  // buttons that are then ignored.
  Input::SetMousePosition(WindowToScreen(static_cast<float>(event.x), static_cast<float>(event.y)));
  int button = InputButton(event.button);
  if (event.which == SDL_TOUCH_MOUSEID || button < 0) return;
  if (down)
    _heldButtons |= 1u << button;
  else
    _heldButtons &= ~(1u << button);
  Input::SetMouseButton(button, down);
}

void SdlPointerFeed::HandleWheel(const SDL_MouseWheelEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  // SDL reports flipped scrolling with opposite signs; -1 turns it back.
  float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
  Input::AddScroll({event.preciseX * sign, event.preciseY * sign});
}

void SdlPointerFeed::HandleFinger(const SDL_TouchFingerEvent& event) {
  // Fingers come as fractions of the window from its top-left: on 200x100 pixels (0.25, 0.2) gives
  // (50, 80).
  Vec2 position{event.x * static_cast<float>(_pixelWidth),
                (1 - event.y) * static_cast<float>(_pixelHeight)};
  auto found = _fingers.find(event.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    // A second press under a known id keeps its index, so one finger never holds two.
    int index = found != _fingers.end() ? found->second.index : FreeFingerIndex();
    _fingers[event.fingerId] = {index, position};
    Input::SetTouch(index, position, TouchPhase::Began);
    return;
  }
  // Moves and lifts without a known press, as after ReleaseAll, are dropped.
  if (found == _fingers.end()) return;
  int index = found->second.index;
  if (event.type == SDL_FINGERUP) {
    _fingers.erase(found);
    Input::SetTouch(index, position, TouchPhase::Ended);
    return;
  }
  found->second.position = position;
  Input::SetTouch(index, position, TouchPhase::Moved);
}

// Ends because the map is finite; with indices 0 and 2 held it returns 1.
int SdlPointerFeed::FreeFingerIndex() const {
  for (int index = 0;; ++index) {
    bool used = std::any_of(_fingers.begin(), _fingers.end(),
                            [&](const auto& f) { return f.second.index == index; });
    if (!used) return index;
  }
}

}  // namespace engine
