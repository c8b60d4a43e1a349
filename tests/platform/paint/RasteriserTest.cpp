/*
 * Fills outlines into small in-memory canvases and checks the alpha and colour that end up in the
 * pixels. Outline coordinates run from -1 to 1 across the canvas on both axes, whatever its size
 * in pixels. The area cases add up the alpha of a whole canvas, while the other tests look at
 * single pixels, where a misplaced edge or a reversed gradient shows.
 */
#include "platform/paint/Rasteriser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};

// Alpha stands for coverage because the paint is opaque and the canvas starts clear: a full pixel
// adds 1, a half covered one 0.5.
float CoveredArea(const PaintCanvas& canvas) {
  float sum = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) sum += canvas.At(x, y).a;
  return sum;
}

// A filled shape covers its area in pixels, edge pixels by their share.
struct AreaCase {
  const char* name;
  PaintPath path;
  float unitArea;
};

class RasteriserAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(RasteriserAreaTest, CoversTheShapesAreaInPixels) {
  PaintCanvas canvas(64, 64);
  Rasteriser::Fill(canvas, GetParam().path, Paint::Solid(kRed));
  // 32 pixels a unit each way.
  const float expected = GetParam().unitArea * 32 * 32;
  // The tolerance is one percent of the area. The union expects 0.96 * 1024, about 983 pixels;
  // counting its overlap twice would give 1.28 * 1024, about 1311.
  EXPECT_NEAR(CoveredArea(canvas), expected, expected * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RasteriserAreaTest,
    testing::Values(
        AreaCase{"square", {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}}, 1},
        AreaCase{"triangle", {{{-0.8f, -0.6f}, {0.8f, -0.6f}, {0.1f, 0.7f}}}, 0.5f * 1.6f * 1.3f},
        AreaCase{"circle",
                 {shapes::Circle({0.1f, -0.2f}, 0.6f, 360)},
                 std::numbers::pi_v<float> * 0.36f},
        AreaCase{"ring", shapes::Ring({0, 0}, 0.8f, 0.4f, 360),
                 std::numbers::pi_v<float>*(0.64f - 0.16f)},
        // Two squares overlapping by half: the overlap counts once.
        AreaCase{"union",
                 {{{-0.6f, -0.3f}, {0.2f, -0.3f}, {0.2f, 0.5f}, {-0.6f, 0.5f}},
                  {{-0.2f, -0.3f}, {0.6f, -0.3f}, {0.6f, 0.5f}, {-0.2f, 0.5f}}},
                 1.2f * 0.8f}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(Rasteriser, AnEdgeThroughThePixelsMiddleCoversHalfOfIt) {
  PaintCanvas canvas(4, 4);
  // The left half of the canvas; its edge at x = 0 runs between pixels 1 and 2, and one at
  // x = -0.25 through the middle of pixel 1.
  Rasteriser::Fill(canvas, Contour{{-1, -1}, {-0.25f, -1}, {-0.25f, 1}, {-1, 1}},
                   Paint::Solid(kRed));
  EXPECT_FLOAT_EQ(canvas.At(0, 0).a, 1);
  EXPECT_NEAR(canvas.At(1, 0).a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(canvas.At(2, 0).a, 0);
}

TEST(Rasteriser, AnOutlineOutsideTheCanvasPaintsNothingAndDoesNotFail) {
  PaintCanvas canvas(8, 8);
  Rasteriser::Fill(canvas, Contour{{2, 2}, {3, 2}, {3, 3}}, Paint::Solid(kRed));
  // Two points enclose no area, and the path below has no contour at all.
  Rasteriser::Fill(canvas, Contour{{0, 0}, {1, 1}}, Paint::Solid(kRed));
  Rasteriser::Fill(canvas, PaintPath{}, Paint::Solid(kRed));
  EXPECT_FLOAT_EQ(CoveredArea(canvas), 0);
}

TEST(Rasteriser, AGradientRunsFromItsStartColourToItsEndColour) {
  PaintCanvas canvas(32, 2);
  Rasteriser::Fill(canvas, Contour{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                   Paint::Linear({-1, 0}, {0, 0, 0, 1}, {1, 0}, {1, 1, 1, 1}));
  EXPECT_LT(canvas.At(0, 0).r, 0.05f);
  // The middle of pixel 16 lies at 16.5 / 32, about 0.516 of the way, hence the tolerance.
  EXPECT_NEAR(canvas.At(16, 0).r, 0.5f, 0.05f);
  EXPECT_GT(canvas.At(31, 0).r, 0.95f);
}

TEST(PaintCanvas, HalfCoveredPaintOverAnotherColourMixesAndStaysOpaque) {
  PaintCanvas canvas(1, 1);
  canvas.Blend(0, 0, {0, 0, 1, 1}, 1);
  // Half red over opaque blue keeps alpha at 0.5 + 1 * 0.5 = 1. Red and blue end at 0.5 each,
  // which becomes byte 0x80 below.
  canvas.Blend(0, 0, kRed, 0.5f);
  const Color c = canvas.At(0, 0);
  EXPECT_FLOAT_EQ(c.a, 1);
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0.5f);
  // Straight alpha in ARGB bytes.
  EXPECT_EQ(canvas.ToArgb()[0], 0xFF800080u);
}

}  // namespace
