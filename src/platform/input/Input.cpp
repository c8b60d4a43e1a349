/*
 * Collects input events in one state while the game reads another, so what a frame sees does not
 * change as new events arrive. The setters write to next, the getters read current, and BeginFrame
 * copies next over current. It then clears from next what lasts a single frame: button edges,
 * scroll, finger movement and finished touches. Held buttons, the mouse position, the screen
 * values and fingers still down carry over.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

struct Feed {
  InputState current;  // what this frame reads
  InputState next;     // what the events since the last BeginFrame make of it
  // Fingers that lifted in the frame they went down: they end one frame later.
  std::vector<std::pair<int, TouchPhase>> deferredEnds;
};

Feed& State() {
  static Feed feed;
  return feed;
}

bool ValidButton(int button) {
  return button >= 0 && button < InputState::kMouseButtons;
}

// The pointer leads into the vector of touches, so it holds only until a touch is added or erased.
Touch* FindTouch(InputState& state, int fingerId) {
  auto it = std::find_if(state.touches.begin(), state.touches.end(),
                         [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == state.touches.end() ? nullptr : &*it;
}

bool IsOver(const Touch& t) {
  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// A finger that went down in this frame stays Began and only takes the new position, so the press
// is not hidden by a move. For other fingers the movement adds up: from x 10 to 13 and then 18
// gives a delta of 8.
void MoveTouch(Touch& t, Vec2 position) {
  if (t.phase != TouchPhase::Began) {
    t.deltaPosition = t.deltaPosition + (position - t.position);
    t.phase = TouchPhase::Moved;
  }
  t.position = position;
}

// A repeated press replaces the finger's old touch and drops its pending end, which would
// otherwise end the new press. The finger also goes to the back of the order.
void BeginTouch(Feed& feed, int fingerId, Vec2 position) {
  std::erase_if(feed.next.touches, [&](const Touch& t) { return t.fingerId == fingerId; });
  std::erase_if(feed.deferredEnds, [&](const auto& d) { return d.first == fingerId; });
  feed.next.touches.push_back({fingerId, position, {}, TouchPhase::Began});
}

// A touch has one phase per frame, so a finger still in Began keeps it and its end is put off
// until BeginFrame has published the press.
void EndTouch(Feed& feed, Touch& t, Vec2 position, TouchPhase phase) {
  if (t.phase == TouchPhase::Began) {
    t.position = position;
    feed.deferredEnds.emplace_back(t.fingerId, phase);
    return;
  }
  // Adds the last stretch of movement to the delta before the phase set by MoveTouch is replaced.
  MoveTouch(t, position);
  t.phase = phase;
}

}  // namespace

const InputState& Input::state() {
  return State().current;
}

bool Input::GetMouseButton(int button) {
  return ValidButton(button) && state().mouseHeld[button];
}

bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && state().mouseDown[button];
}

bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && state().mouseUp[button];
}

Vec3 Input::mousePosition() {
  return state().mousePosition;
}

Vec2 Input::mouseScrollDelta() {
  return state().mouseScrollDelta;
}

int Input::touchCount() {
  return static_cast<int>(state().touches.size());
}

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input: no touch " + std::to_string(index) + " of " + std::to_string(touchCount()));
    return {};
  }
  return state().touches[index];
}

int Input::screenWidth() {
  return state().screenWidth;
}

int Input::screenHeight() {
  return state().screenHeight;
}

float Input::dpi() {
  return state().dpi;
}

Rect Input::safeArea() {
  const InputState& s = state();
  const ScreenInsets& in = s.safeAreaInsets;
  const auto width = static_cast<float>(s.screenWidth);
  const auto height = static_cast<float>(s.screenHeight);
  // Insets larger than the screen shrink the area to nothing instead of giving a negative size. On
  // a width of 100 with 30 on the left and 90 on the right, x is 30 and the width is max(0, -20),
  // which is 0.
  const float x = std::min(in.left, width);
  const float y = std::min(in.bottom, height);
  return {x, y, std::max(0.f, width - x - in.right), std::max(0.f, height - y - in.top)};
}

ScreenOrientation Input::orientation() {
  return state().screenHeight >= state().screenWidth ? ScreenOrientation::Portrait
                                                     : ScreenOrientation::LandscapeLeft;
}

void Input::SetMousePosition(Vec3 position) {
  State().next.mousePosition = position;
}

void Input::SetMouseButton(int button, bool down) {
  if (!ValidButton(button)) {
    Log::Warning("Input: unknown mouse button " + std::to_string(button));
    return;
  }
  InputState& next = State().next;
  // An edge is noted only when the held state changes, so a repeated down is not a second press. A
  // press and release between two frames sets both edges and leaves held false, so code that
  // checks only GetMouseButton does not see that click.
  if (down && !next.mouseHeld[button]) next.mouseDown[button] = true;
  if (!down && next.mouseHeld[button]) next.mouseUp[button] = true;
  next.mouseHeld[button] = down;
}

void Input::AddScroll(Vec2 delta) {
  InputState& next = State().next;
  next.mouseScrollDelta = next.mouseScrollDelta + delta;
}

void Input::SetScreen(int width, int height, float dpi) {
  InputState& next = State().next;
  next.screenWidth = width;
  next.screenHeight = height;
  next.dpi = dpi;
}

void Input::SetSafeAreaInsets(ScreenInsets insets) {
  State().next.safeAreaInsets = insets;
}

void Input::SetTouch(int fingerId, Vec2 position, TouchPhase phase) {
  Feed& feed = State();
  if (phase == TouchPhase::Began) return BeginTouch(feed, fingerId, position);
  Touch* t = FindTouch(feed.next, fingerId);
  // A move or an end needs a touch that is still going on; without an earlier Began it creates
  // nothing.
  if (!t || IsOver(*t) || phase == TouchPhase::Stationary) return;
  if (phase == TouchPhase::Moved)
    MoveTouch(*t, position);
  else
    EndTouch(feed, *t, position, phase);
}

void Input::BeginFrame() {
  Feed& feed = State();
  // The copy has to come before the clearing below, or the frame would never see its edges, scroll
  // and finished touches.
  feed.current = feed.next;
  InputState& next = feed.next;
  next.mouseDown.fill(false);
  next.mouseUp.fill(false);
  next.mouseScrollDelta = {};
  std::erase_if(next.touches, IsOver);
  for (Touch& t : next.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Comes after the reset to Stationary, which would overwrite these phases. For a finger tapped
  // within one frame, current now shows Began and next already holds Ended; the following call
  // publishes Ended, and then the touch is dropped.
  for (const auto& [fingerId, phase] : feed.deferredEnds)
    if (Touch* t = FindTouch(next, fingerId)) t->phase = phase;
  feed.deferredEnds.clear();
}

// Replaces both states and the pending ends, so the getters return defaults at once, without
// waiting for BeginFrame.
void Input::Reset() {
  State() = Feed{};
}

}  // namespace engine
