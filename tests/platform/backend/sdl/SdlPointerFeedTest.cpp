/*
 * Feeds hand-made SDL events to SdlPointerFeed and reads the result through Input. An event
 * becomes visible at the next Input::BeginFrame, so the tests alternate between handling events
 * and beginning a frame. The checks cover the change from SDL's top-left origin to a bottom-left
 * one, button numbers, wheel direction, and the small finger ids given out in place of SDL's own.
 */
#include "platform/backend/sdl/SdlPointerFeed.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"

using namespace engine;

namespace {

// A 200x100 window; events are made up, so no display is needed.
class SdlPointerFeedTest : public ::testing::Test {
 protected:
  SdlPointerFeedTest() {
    // Input's state is static and shared between tests, so it is cleared here and again in the
    // destructor.
    Input::Reset();
    feed.SetGeometry(200, 100, 200, 100);
  }
  ~SdlPointerFeedTest() override { Input::Reset(); }

  void Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    feed.Handle(e);
  }
  // The position is fixed at (10, 20), so a press also moves the pointer there. SDL_TOUCH_MOUSEID
  // as the source marks a press that SDL made up from a touch.
  void Button(Uint8 button, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = 10;
    e.button.y = 20;
    feed.Handle(e);
  }
  // SDL gives finger positions as shares of the window from 0 to 1, unlike the mouse events above.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    feed.Handle(e);
  }

  SdlPointerFeed feed;
};

TEST_F(SdlPointerFeedTest, MousePositionsCountFromTheBottomLeft) {
  Motion(10, 20);
  Input::BeginFrame();
  // The point is the middle of the pixel: x is 10 + 0.5, and y is 100 - 20 - 0.5 = 79.5.
  EXPECT_EQ(Input::mousePosition(), (Vec3{10.5f, 79.5f, 0}));
  feed.SetGeometry(100, 50, 200, 100);  // a high-density display: two pixels a point
  Motion(10, 20);
  Input::BeginFrame();
  // The half is added before scaling: x is 10.5 * 2 = 21, and y is 100 - 20.5 * 2 = 59.
  EXPECT_EQ(Input::mousePosition(), (Vec3{21, 59, 0}));
}

TEST_F(SdlPointerFeedTest, ButtonsMapToInputButtons) {
  struct Case {
    Uint8 sdl;
    int input;
  } cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Button(c.sdl, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(c.input));
    EXPECT_EQ(Input::mousePosition(), (Vec3{10.5f, 79.5f, 0}));
    Button(c.sdl, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(c.input));
  }
  // The extra side button has no counterpart in Input, so it must not show up as one of the known
  // buttons.
  Button(SDL_BUTTON_X1, true);
  Input::BeginFrame();
  for (int b = 0; b < InputState::kMouseButtons; ++b) EXPECT_FALSE(Input::GetMouseButton(b));
}

TEST_F(SdlPointerFeedTest, MouseButtonsMadeUpFromFingersPressNothing) {
  Button(SDL_BUTTON_LEFT, true, SDL_TOUCH_MOUSEID);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The press is dropped, but the pointer still moves to where it happened.
  EXPECT_EQ(Input::mousePosition(), (Vec3{10.5f, 79.5f, 0}));
}

TEST_F(SdlPointerFeedTest, WheelFollowsTheUsersScrollDirection) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1;
  feed.Handle(e);
  Input::BeginFrame();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 1}));
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  feed.Handle(e);
  feed.Handle(e);
  Input::BeginFrame();
  // Flipped events change sign and add up within a frame: two of 1 give -2. The earlier frame's 1
  // is not carried over.
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, -2}));
}

TEST_F(SdlPointerFeedTest, FingersGetTheLowestFreeIdsAndTheirPhases) {
  Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f);
  Finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // x is 0.25 * 200 = 50; y is turned over, 100 - 0.25 * 100 = 75.
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{50, 75}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Finger(SDL_FINGERMOTION, 7001, 0.3f, 0.25f);
  Finger(SDL_FINGERUP, 9002, 0.5f, 0.5f);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  // Finger 9002 ended in the frame before, so its id 1 is free again, while 7001 still holds 0.
  Finger(SDL_FINGERDOWN, 5003, 0.9f, 0.9f);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlPointerFeedTest, ReleasingAllLiftsButtonsAndCancelsFingers) {
  Button(SDL_BUTTON_LEFT, true);
  Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f);
  // The press gets a frame of its own, so the next frame can show the release and the cancel
  // separately.
  Input::BeginFrame();
  feed.ReleaseAll();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f);  // its release arrives late: already gone
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
