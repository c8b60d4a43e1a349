/*
 * Checks where RectTransform puts elements on screen and how CanvasScaler picks the scale behind
 * it. Elements are placed in canvas units by anchors, pivot, position and size, and the resulting
 * screen rectangles are compared in pixels, with the origin at the bottom left. The scale is
 * measured against a 1920x1080 reference, so a window of another shape changes the canvas's size
 * in units as well as its scale.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiTest.h"

using namespace engine;

namespace {

struct ScreenCase {
  int width, height;
  float scale;
  // Expected screen rectangles in pixels, each as x, y, width and height.
  Rect corner, bar, inBar;
  friend void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
  }
};

class RectTransformTest : public UiTest, public testing::WithParamInterface<ScreenCase> {};

// A 200x100 box 20 units in from the top-right corner, a bar stretched along the bottom with a
// 20-unit margin each side, and a box centred in the bar.
TEST_P(RectTransformTest, AnchorsAndPivotPlaceElementsOnEveryScreen) {
  const ScreenCase& c = GetParam();
  SetScreen(c.width, c.height);
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* corner = MakeRect("corner", canvas, {-20, -20, 200, 100});
  corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
  // Between anchors at both sides the width is an addition to the parent's: 1920 - 40 = 1880
  // units. With the pivot in the middle that leaves 20 units on each side.
  RectTransform* bar = MakeRect("bar", canvas, {0, 0, -40, 150});
  bar->anchorMax = {1, 0};
  bar->pivot = {0.5f, 0};
  // Its position is measured from the bar's centre. On the reference screen that is x = 960 + 10 -
  // 25 = 945 and y = 75 - 25 = 50.
  RectTransform* inBar = MakeRect("inBar", bar->gameObject(), {10, 0, 50, 50});
  inBar->anchorMin = inBar->anchorMax = inBar->pivot = {0.5f, 0.5f};

  EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
  ExpectRect(canvas->GetComponent<RectTransform>()->screenRect(),
             {0, 0, float(c.width), float(c.height)});
  ExpectRect(corner->screenRect(), c.corner);
  ExpectRect(bar->screenRect(), c.bar);
  ExpectRect(inBar->screenRect(), c.inBar);
  // size() is in canvas units, not pixels, so it comes to 1880 on both screens.
  EXPECT_NEAR(bar->size().x, c.width / c.scale - 40, 0.01f);
}

// On 800x600 the corner box starts at (1920 - 20 - 200) * 5/12 = 708.333 across and (1440 - 20 -
// 100) * 5/12 = 550 up.
INSTANTIATE_TEST_SUITE_P(
    Screens, RectTransformTest,
    testing::Values(
        ScreenCase{1920, 1080, 1, {1700, 960, 200, 100}, {20, 0, 1880, 150}, {945, 50, 50, 50}},
        // 800/1920 = 5/12 pixels per unit; the canvas is 1920x1440 units.
        ScreenCase{800,
                   600,
                   5.f / 12,
                   {708.333f, 550, 83.333f, 41.667f},
                   {8.333f, 0, 783.333f, 62.5f},
                   {393.75f, 20.833f, 20.833f, 20.833f}}));

struct ScalerCase {
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float expected;
  friend void PrintTo(const ScalerCase& c, std::ostream* out) {
    // Indexed by the enum's value, so the names must keep the order of the enum's members.
    static constexpr const char* kModes[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
    *out << kModes[static_cast<int>(c.mode)] << " " << c.match;
  }
};

class CanvasScalerTest : public testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, ScalesAnOldWindowAgainstTheReference) {
  CanvasScaler scaler;
  scaler.screenMatchMode = GetParam().mode;
  scaler.matchWidthOrHeight = GetParam().match;
  EXPECT_NEAR(scaler.ScaleFactorFor({800, 600}), GetParam().expected, 1e-4f);
}

using Mode = CanvasScaler::ScreenMatchMode;
// The window's ratios to the reference are 800/1920 = 0.4167 and 600/1080 = 0.5556. Expand takes
// the smaller, Shrink the larger, and match moves from width at 0 to height at 1. Halfway is the
// geometric mean, sqrt(0.4167 * 0.5556) = 0.481125, where a plain average would give 0.4861.
INSTANTIATE_TEST_SUITE_P(Modes, CanvasScalerTest,
                         testing::Values(ScalerCase{Mode::Expand, 0, 800.f / 1920},
                                         ScalerCase{Mode::Shrink, 0, 600.f / 1080},
                                         ScalerCase{Mode::MatchWidthOrHeight, 0, 800.f / 1920},
                                         ScalerCase{Mode::MatchWidthOrHeight, 1, 600.f / 1080},
                                         ScalerCase{Mode::MatchWidthOrHeight, 0.5f, 0.481125f}));

TEST(CanvasScalerModes, ConstantPixelSizeAndDegenerateScreens) {
  CanvasScaler scaler;
  // A screen without area gives 1 and not 0, so sizes can still be divided by the scale.
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({0, 0}), 1);
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2;
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({800, 600}), 2);
}

class RectScaleTest : public UiTest {};

// The panel grows from its pivot at the lower left, so its corner stays at 100,100 while it covers
// 400x200 pixels. The child's offset and size double with it: 100 + 10 * 2 = 120 and 20 * 2 = 40.
// size() leaves the scale out.
TEST_F(RectScaleTest, TransformScaleGrowsAboutThePivotAndCarriesToChildren) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeRect("panel", canvas, {100, 100, 200, 100});
  panel->transform().SetLocalScale({2, 2, 1});
  RectTransform* child = MakeRect("child", panel->gameObject(), {10, 10, 20, 20});

  ExpectRect(panel->screenRect(), {100, 100, 400, 200});
  ExpectRect(child->screenRect(), {120, 120, 40, 40});
  EXPECT_EQ(panel->pixelsPerUnit(), (Vec2{2, 2}));
  EXPECT_EQ(panel->size(), (Vec2{200, 100}));

  // Goes the other way, from pixels to the parent's units: (300 - 100) / 2 = 100 and (200 - 100) /
  // 2 = 50.
  child->SetPivotScreenPosition({300, 200});
  EXPECT_EQ(child->anchoredPosition, (Vec2{100, 50}));
}

TEST_F(RectScaleTest, SettingOneCornerKeepsTheOther) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* rect = MakeRect("rect", canvas, {0, 0, 100, 100});
  rect->anchorMax = {1, 0};
  rect->pivot = {0.5f, 0};
  // Raises the lower edge to 30 with the top still at 100, so the height drops to 70. Moving the
  // top to 130 then makes it 100 again, and the lower edge must stay at 30.
  rect->SetOffsetMin({0, 30});
  rect->SetOffsetMax({0, 130});
  ExpectRect(rect->screenRect(), {0, 30, 1920, 100});
  EXPECT_EQ(rect->offsetMin(), (Vec2{0, 30}));
}

}  // namespace
