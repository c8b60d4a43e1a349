/*
 * Checks the part of the screen left free by the insets, the orientation, and the parsing of
 * insets from text. Input keeps its state in statics, so the fixture resets it before and after
 * each test; otherwise insets would carry over into the next one. SafeAreaOn sets the screen and
 * insets, begins a frame and then reads the area.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/ScreenInsets.h"

using engine::Input;
using engine::ScreenInsets;

namespace {

class SafeAreaTest : public testing::Test {
 protected:
  SafeAreaTest() { Input::Reset(); }
  ~SafeAreaTest() override { Input::Reset(); }

  static engine::Rect SafeAreaOn(int width, int height, ScreenInsets insets) {
    Input::SetScreen(width, height, 96);
    Input::SetSafeAreaInsets(insets);
    Input::BeginFrame();
    return Input::safeArea();
  }
};

TEST_F(SafeAreaTest, WithoutInsetsTheWholeScreenIsSafe) {
  const engine::Rect area = SafeAreaOn(1280, 720, {});
  EXPECT_EQ(area.x, 0);
  EXPECT_EQ(area.y, 0);
  EXPECT_EQ(area.width, 1280);
  EXPECT_EQ(area.height, 720);
}

TEST_F(SafeAreaTest, InsetsAreTakenFromTheirEdgesAndOutliveAScreenChange) {
  // The insets are left, top, right and bottom, and y counts from the bottom edge, so it is 30 and
  // not 80. The width is 720 - 10 - 20 = 690, the height 1440 - 80 - 30 = 1330.
  engine::Rect area = SafeAreaOn(720, 1440, {10, 80, 20, 30});
  EXPECT_EQ(area.x, 10);
  EXPECT_EQ(area.y, 30);
  EXPECT_EQ(area.width, 690);
  EXPECT_EQ(area.height, 1330);
  // The insets are not set again, yet still count: 800 - 30 = 770 and 1600 - 110 = 1490.
  Input::SetScreen(800, 1600, 96);
  Input::BeginFrame();
  area = Input::safeArea();
  EXPECT_EQ(area.width, 770);
  EXPECT_EQ(area.height, 1490);
}

TEST_F(SafeAreaTest, InsetsLargerThanTheScreenLeaveNothing) {
  // The insets add up to 120 and 140 on 100 pixels; the size stops at 0 instead of going negative.
  const engine::Rect area = SafeAreaOn(100, 100, {60, 70, 60, 70});
  EXPECT_EQ(area.width, 0);
  EXPECT_EQ(area.height, 0);
  EXPECT_LE(area.x, 100);
  EXPECT_LE(area.y, 100);
}

TEST_F(SafeAreaTest, TheOrientationFollowsTheScreensShape) {
  SafeAreaOn(720, 1280, {});
  EXPECT_EQ(Input::orientation(), engine::ScreenOrientation::Portrait);
  SafeAreaOn(1280, 720, {});
  EXPECT_EQ(Input::orientation(), engine::ScreenOrientation::LandscapeLeft);
}

struct ParseCase {
  std::string text;
  std::optional<ScreenInsets> expected;
};

TEST(ScreenInsetsTest, ParsesFourPixelCountsAndNothingElse) {
  // Fractions pass, but spaces, negative numbers and infinity do not. Four zeros are a valid
  // answer, distinct from the empty optional.
  const ParseCase cases[] = {{"0,0,0,0", ScreenInsets{}},
                             {"0,88,0,34", ScreenInsets{0, 88, 0, 34}},
                             {"1.5,2,3,4", ScreenInsets{1.5f, 2, 3, 4}},
                             {"", std::nullopt},
                             {"1,2,3", std::nullopt},
                             {"1,2,3,4,5", std::nullopt},
                             {"1,2,3,-4", std::nullopt},
                             {"1,,3,4", std::nullopt},
                             {"1, 2,3,4", std::nullopt},
                             {"a,b,c,d", std::nullopt},
                             {"1,2,3,inf", std::nullopt}};
  for (const ParseCase& c : cases)
    EXPECT_EQ(engine::ParseScreenInsets(c.text), c.expected) << c.text;
}

}  // namespace
