#include "platform/backend/sdl/TurnedPixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace engine;

namespace {

constexpr uint32_t kOpaqueGreen = 0xFF00FF00u;

// An 8x8 picture, opaque green on its left half and clear on its right.
std::vector<uint32_t> LeftGreen() {
  std::vector<uint32_t> pixels(64, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) pixels[static_cast<size_t>(y * 8 + x)] = kOpaqueGreen;
  return pixels;
}

// The picture drawn 8x8 about (4, 4) of an 8x8 target, turned and tinted.
std::vector<uint32_t> Turned(float degrees, SDL_Color tint) {
  const std::vector<uint32_t> picture = LeftGreen();
  std::vector<uint32_t> out(64, 0);
  TurnPixels(picture.data(), 8, {4, 4}, {4, 4}, degrees, tint, {0, 0, 8, 8}, out.data(), 8);
  return out;
}

TEST(TurnedPixels, UprightThePictureIsCopiedPixelForPixel) {
  EXPECT_EQ(Turned(0, {255, 255, 255, 255}), LeftGreen());
}

TEST(TurnedPixels, AQuarterTurnCounterClockwiseBringsTheLeftHalfDown) {
  const std::vector<uint32_t> out = Turned(90, {255, 255, 255, 255});
  // The frame's y points down: the bottom rows are green, the top rows clear.
  const auto green = [&](int x, int y) {
    const uint32_t p = out[static_cast<size_t>(y * 8 + x)];
    return (p >> 24) > 250 && (p >> 8 & 0xFF) > 250 && (p >> 16 & 0xFF) == 0;
  };
  EXPECT_TRUE(green(2, 7));
  EXPECT_TRUE(green(6, 5));
  EXPECT_EQ(out[1 * 8 + 2] >> 24, 0u);
  EXPECT_EQ(out[2 * 8 + 6] >> 24, 0u);
}

TEST(TurnedPixels, TheTintFadesAndColoursInStraightAlpha) {
  const std::vector<uint32_t> out = Turned(0, {255, 128, 255, 128});
  EXPECT_EQ(out[3 * 8 + 1], 0x80008000u);
  EXPECT_EQ(out[3 * 8 + 6] >> 24, 0u);
}

TEST(TurnedPixels, TheBoundsCoverTheTurnedBoxAndStayOnTheTarget) {
  struct Case {
    Vec2 centre;
    float degrees;
    SDL_Rect expected;
  } cases[] = {
      {{50, 50}, 0, {40, 45, 20, 10}},
      {{50, 50}, 90, {45, 40, 10, 20}},
      {{5, 95}, 0, {0, 90, 15, 10}},
      {{-30, 50}, 0, {0, 45, 0, 10}},
  };
  for (const Case& c : cases) {
    const SDL_Rect box = TurnedBounds(c.centre, {10, 5}, c.degrees, 100, 100);
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(box.x, c.expected.x);
    EXPECT_EQ(box.y, c.expected.y);
    EXPECT_EQ(box.w, c.expected.w);
    EXPECT_EQ(box.h, c.expected.h);
  }
}

}  // namespace
