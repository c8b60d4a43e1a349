/*
 * Checks that input fed between frames becomes visible when the next frame begins and then stays
 * fixed for that frame. Setters collect events, the engine's input phase calls BeginFrame to turn
 * them into the state that the getters read, and Frame() drives that step. One-frame facts such as
 * down, up, scroll and movement lapse at the following frame, while held buttons and positions
 * remain. The input state is static, so the fixture resets it before and after each test.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Log.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {
 protected:
  InputTest() {
    Input::Reset();
    // Without this hook Frame() would not publish what was fed, and the getters would keep their
    // reset values.
    engine.SetInputPhase(&Input::BeginFrame);
  }
  ~InputTest() override { Input::Reset(); }

  struct Buttons {
    bool down, held, up;
    bool operator==(const Buttons&) const = default;
  };
  // Gathers the three answers for button 0 into one value, so that a test compares the whole state
  // of a frame at once.
  static Buttons Primary() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
  }
};

TEST_F(InputTest, PressShowsAsDownOnlyInItsFirstFrame) {
  Input::SetMouseButton(0, true);
  EXPECT_EQ(Primary(), (Buttons{false, false, false}));  // not before the frame begins
  Frame();
  EXPECT_EQ(Primary(), (Buttons{true, true, false}));
  Frame();
  EXPECT_EQ(Primary(), (Buttons{false, true, false}));
  Input::SetMouseButton(0, false);
  Frame();
  EXPECT_EQ(Primary(), (Buttons{false, false, true}));
  Frame();
  EXPECT_EQ(Primary(), (Buttons{false, false, false}));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, ClickWithinOneFrameIsBothDownAndUp) {
  Input::SetMouseButton(1, true);
  // Both edges are kept although the final state is released; comparing just the states at two
  // frame starts would miss the click.
  Input::SetMouseButton(1, false);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, UnknownButtonsAreNeverPressed) {
  LogCapture log;
  Input::SetMouseButton(7, true);
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
  // Feeding an unknown button is logged and ignored, and asking about one, even a negative one,
  // answers false.
  EXPECT_TRUE(log.Contains("unknown mouse button 7"));
}

TEST_F(InputTest, PositionScreenAndScrollShowFromTheNextFrame) {
  Input::SetMousePosition({100, 200, 0});
  Input::SetScreen(1080, 1920, 440);
  Input::AddScroll({0, 1});
  Input::AddScroll({0, 0.5f});
  Frame();
  EXPECT_EQ(Input::mousePosition(), (Vec3{100, 200, 0}));
  // Scroll adds up within a frame, 1 + 0.5, and is back to zero in the next, whereas the position
  // stays.
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 1.5f}));
  EXPECT_EQ(Input::screenWidth(), 1080);
  EXPECT_EQ(Input::screenHeight(), 1920);
  EXPECT_EQ(Input::dpi(), 440);
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{}));
  EXPECT_EQ(Input::mousePosition(), (Vec3{100, 200, 0}));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
  struct Step {
    TouchPhase event;  // fed before the frame; Stationary feeds nothing
    Vec2 position;
    int count;
    TouchPhase phase;
    // Movement since the previous frame: from (10, 10) to (15, 12) is (5, 2), and then to (16, 12)
    // is (1, 0). A frame without an event gives zero.
    Vec2 delta;
  } steps[] = {
      {TouchPhase::Began, {10, 10}, 1, TouchPhase::Began, {}},
      {TouchPhase::Stationary, {}, 1, TouchPhase::Stationary, {}},
      {TouchPhase::Moved, {15, 12}, 1, TouchPhase::Moved, {5, 2}},
      {TouchPhase::Stationary, {}, 1, TouchPhase::Stationary, {}},
      {TouchPhase::Ended, {16, 12}, 1, TouchPhase::Ended, {1, 0}},
      {TouchPhase::Stationary, {}, 0, TouchPhase::Began, {}},
  };
  int frame = 0;
  for (const Step& s : steps) {
    if (s.event != TouchPhase::Stationary) Input::SetTouch(3, s.position, s.event);
    Frame();
    ++frame;
    ASSERT_EQ(Input::touchCount(), s.count) << "frame " << frame;
    // With no touch left there is nothing to read, so the phase and delta in the last row are just
    // fillers.
    if (s.count == 0) continue;
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, s.phase) << "frame " << frame;
    EXPECT_EQ(t.deltaPosition, s.delta) << "frame " << frame;
  }
}

TEST_F(InputTest, MovesWithinAFrameAddUpAndACanceledFingerLeaves) {
  Input::SetTouch(1, {0, 0}, TouchPhase::Began);
  Frame();
  Input::SetTouch(1, {3, 0}, TouchPhase::Moved);
  Input::SetTouch(1, {3, 4}, TouchPhase::Moved);
  Frame();
  // Two moves in one frame show as one, from (0, 0) to (3, 4), not as the last step (0, 4).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{3, 4}));
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{3, 4}));
  Input::SetTouch(1, {3, 4}, TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  // A canceled finger is visible for one frame with that phase, as an ended one is, and is gone in
  // the next.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameBeginsThenEndsInTheNext) {
  Input::SetTouch(5, {40, 50}, TouchPhase::Began);
  // Unlike a mouse click, a touch has a single phase per frame, so the end is held back for one
  // frame. Otherwise a reader would miss the beginning.
  Input::SetTouch(5, {42, 50}, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{42, 50}));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDown) {
  Input::SetTouch(8, {1, 1}, TouchPhase::Began);
  Input::SetTouch(2, {2, 2}, TouchPhase::Began);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  Input::SetTouch(8, {1, 1}, TouchPhase::Ended);
  Input::SetTouch(9, {9, 9}, TouchPhase::Moved);  // never went down: ignored
  Frame();
  // The first frame shows finger 8 as ended and the second removes it, which moves finger 2 from
  // index 0 + 1 down to 0.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, MissingTouchIsLoggedAndEmpty) {
  LogCapture log;
  // The index runs from 0 to touchCount() - 1. Outside it the caller gets a default touch and a
  // log line, not a failure.
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.position, (Vec2{}));
  EXPECT_TRUE(log.Contains("no touch 0 of 0"));
}

}  // namespace
