/*
 * Checks that a ScrollRect holds its content within the scroll range, whether the wheel, a drag or
 * a direct call moves it. The content is 1000 tall in a 300-tall view, so 700 is hidden, and the
 * tests follow its top edge from 300 (scrolled to the top) to 1000 (scrolled to the bottom). Wheel
 * and pointer input takes effect through a frame.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTest.h"

using namespace engine;

namespace {

// A 300-unit-tall viewport at the bottom-left with content anchored to its top.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* view = MakeImage("view", canvas, {0, 0, 200, 300});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", view->gameObject(), {0, 0, 0, 1000});
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
  }

  void Wheel(float notches) {
    Input::SetMousePosition({100, 150});
    Input::AddScroll({0, notches});
    Frame();
  }
  float contentTop() const {
    Rect r = content->screenRect();
    return r.y + r.height;
  }

  ScrollRect* scroll;
  RectTransform* content;
};

TEST_F(ScrollRectTest, WheelScrollsWithinTheContent) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Two notches move the content by 120, so one is worth 60; the 100 below would be 6000 and stop
  // at the hidden 700.
  Wheel(-2);
  EXPECT_FLOAT_EQ(contentTop(), 300 + 120);
  Wheel(-100);
  EXPECT_FLOAT_EQ(content->screenRect().y, 0);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  Wheel(100);
  EXPECT_FLOAT_EQ(contentTop(), 300);
}

TEST_F(ScrollRectTest, DraggingIsHeldInRange) {
  Press({100, 150});
  MoveTo({100, 140});  // downwards, past the top
  EXPECT_FLOAT_EQ(contentTop(), 300);
  // The move counts from the last pointer position, 400 - 140 = 260, not from the press at 150,
  // and goes on above the view's edge at 300.
  MoveTo({100, 400});
  EXPECT_FLOAT_EQ(contentTop(), 300 + 260);
  Release({100, 400});
}

TEST_F(ScrollRectTest, NormalizedPositionAndShortContent) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(contentTop(), 300 + 350);
  content->sizeDelta.y = 100;  // shorter than the view: it goes back to the top
  Frame();
  EXPECT_FLOAT_EQ(contentTop(), 300);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(contentTop(), 300);
}

}  // namespace
