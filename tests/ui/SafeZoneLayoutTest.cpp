/*
 * Checks the arithmetic that turns a screen's safe area in pixels into a zone in canvas units,
 * including the strip set aside for a notch when the device reports no inset. The layout gets all
 * it needs in its argument, so no engine is started. The cases vary the screen shape, the reported
 * area and the orientation, which decides the side that loses the strip. The edge tests pin down
 * the shape from which a notch is assumed.
 */
#include "ui/SafeZoneLayout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/ParamName.h"

namespace {

using engine::ScreenOrientation;

struct ZoneCase {
  const char* name;
  // In order: the screen size in pixels, the safe area in pixels as x, y, width and height, the
  // canvas size in units, and the orientation.
  SafeZoneScreen screen;
  SafeZoneRect expected;
};
void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << c.name;
}

class SafeZoneLayoutTest : public testing::TestWithParam<ZoneCase> {};

TEST_P(SafeZoneLayoutTest, TheZoneIsTheSafeAreaInCanvasUnits) {
  const ZoneCase& c = GetParam();
  // A safe height of 660 pixels on the 720-pixel window becomes 660 * 1.5 = 990 units. An inset
  // already larger than the notch estimate is not enlarged: the area 1832 high from 68 leaves 100
  // pixels at the top, more than 70.4, and is merely halved to 916 from 34.
  const SafeZoneRect zone = SafeZoneLayout(c.screen);
  EXPECT_NEAR(zone.position.x, c.expected.position.x, 1e-2f);
  EXPECT_NEAR(zone.position.y, c.expected.position.y, 1e-2f);
  EXPECT_NEAR(zone.size.x, c.expected.size.x, 1e-2f);
  EXPECT_NEAR(zone.size.y, c.expected.size.y, 1e-2f);
}

// A 1000x2000 phone (notch estimate 70.4 pixels) on a canvas of half its size, a 1280x720 window
// (none: less than twice as wide as tall), and a 2000x1000 phone held sideways.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeZoneLayoutTest,
    testing::Values(
        ZoneCase{"AWindowWithoutInsetsIsAllSafe",
                 {{1280, 720}, {0, 0, 1280, 720}, {1920, 1080}, ScreenOrientation::LandscapeLeft},
                 {{0, 0}, {1920, 1080}}},
        ZoneCase{"AWindowWithANotchKeepsBelowIt",
                 {{1280, 720}, {0, 0, 1280, 660}, {1920, 1080}, ScreenOrientation::LandscapeLeft},
                 {{0, 0}, {1920, 990}}},
        ZoneCase{"ALongPhoneSayingAllIsSafeLosesItsTopToTheNotch",
                 {{1000, 2000}, {0, 0, 1000, 2000}, {500, 1000}, ScreenOrientation::Portrait},
                 {{0, 0}, {500, 1000 - 35.2f}}},
        ZoneCase{
            "UpsideDownTheNotchIsAtTheBottom",
            {{1000, 2000}, {0, 0, 1000, 2000}, {500, 1000}, ScreenOrientation::PortraitUpsideDown},
            {{0, 35.2f}, {500, 1000 - 35.2f}}},
        ZoneCase{"ReportedInsetsAreKept",
                 {{1000, 2000}, {20, 68, 960, 1832}, {500, 1000}, ScreenOrientation::Portrait},
                 {{10, 34}, {480, 916}}},
        ZoneCase{"SidewaysLeftTheNotchIsOnTheLeft",
                 {{2000, 1000}, {0, 0, 2000, 1000}, {2000, 1000}, ScreenOrientation::LandscapeLeft},
                 {{70.4f, 0}, {2000 - 70.4f, 1000}}},
        ZoneCase{
            "SidewaysRightTheNotchIsOnTheRight",
            {{2000, 1000}, {0, 0, 2000, 1000}, {2000, 1000}, ScreenOrientation::LandscapeRight},
            {{0, 0}, {2000 - 70.4f, 1000}}},
        ZoneCase{
            "ASafeAreaStartingRightOfTheEdgeEndsAtItsOwnRightEdge",
            {{2000, 1000}, {80, 0, 1840, 1000}, {2000, 1000}, ScreenOrientation::LandscapeLeft},
            {{80, 0}, {1840, 1000}}}),
    testing_support::PrintedName());

TEST(SafeZoneLayoutEdgeTest, TwiceAsTallAsWideLosesThreeAndAHalfPercentOfItsHeight) {
  // The safe area is the whole screen, so the loss comes from the estimate alone: 1440 * 0.0352 =
  // 50.688 pixels, or 76.032 of the canvas's 2160 units.
  const SafeZoneRect zone =
      SafeZoneLayout({{720, 1440}, {0, 0, 720, 1440}, {1080, 2160}, ScreenOrientation::Portrait});
  EXPECT_NEAR(zone.size.y, 2160 * (1 - 0.0352f), 1e-2f);
}

TEST(SafeZoneLayoutEdgeTest, NoNotchIsGuessedOnAScreenLessThanTwiceAsLongAsWide) {
  EXPECT_EQ(NotchEstimate({1280, 720}), 0);
  // One pixel short of twice the width gives no notch; at exactly twice, the estimate is 2160 *
  // 0.0352 = 76.032.
  EXPECT_EQ(NotchEstimate({1080, 2159}), 0);
  EXPECT_NEAR(NotchEstimate({1080, 2160}), 76.032f, 1e-3f);
  EXPECT_EQ(NotchEstimate({0, 0}), 0);
}

}  // namespace
