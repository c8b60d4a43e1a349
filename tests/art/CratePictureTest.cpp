/*
 * Paints crates onto small canvases and compares pixels, to check that the emblems can be told
 * apart and that a lid painted alone matches the whole crate. Both tests go through PaintedCrate,
 * so the canvases they compare have the same size.
 */
#include "art/CratePicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/paint/PaintCanvas.h"

namespace {

constexpr int kCrateSide = 48;
constexpr engine::Color kBody{0.72f, 0.5f, 0.28f, 1};

engine::PaintCanvas PaintedCrate(const CratePicture& picture) {
  engine::PaintCanvas canvas(kCrateSide, kCrateSide);
  picture.Paint(canvas);
  return canvas;
}

// The mean over the pixels of the summed red, green and blue differences, so 0..3; alpha is left
// out. Two crates that differ by 0.3 in one channel over a tenth of the picture score 0.03.
float ColourDifference(const engine::PaintCanvas& a, const engine::PaintCanvas& b) {
  float sum = 0;
  for (int y = 0; y < kCrateSide; ++y)
    for (int x = 0; x < kCrateSide; ++x) {
      const engine::Color p = a.At(x, y), q = b.At(x, y);
      sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
    }
  return sum / (kCrateSide * kCrateSide);
}

TEST(CratePicture, EachEmblemMarksItsCrateApart) {
  const CrateArtLook look;
  std::vector<engine::PaintCanvas> crates;
  for (const auto& [type, emblem] : look.emblems)
    crates.push_back(PaintedCrate({emblem, kBody, look}));
  for (size_t a = 0; a < crates.size(); ++a)
    for (size_t b = a + 1; b < crates.size(); ++b)
      EXPECT_GT(ColourDifference(crates[a], crates[b]), 0.03f) << a << " and " << b;
}

TEST(CratePicture, TheLidAloneIsTheCratesTopInItsPlace) {
  const CrateArtLook look;
  const engine::PaintCanvas whole = PaintedCrate({"clock", kBody, look});
  const engine::PaintCanvas lid = PaintedCrate({"clock", kBody, look, CratePicture::Part::Lid});
  // One point on the lid and one on the crate's front, turned from the picture's coordinates into
  // pixels.
  const engine::Vec2 top = lid.PixelOf({0, 0.4f}), front = lid.PixelOf({0, -0.5f});
  EXPECT_GT(lid.At(static_cast<int>(top.x), static_cast<int>(top.y)).a, 0.99f);
  EXPECT_EQ(lid.At(static_cast<int>(top.x), static_cast<int>(top.y)),
            whole.At(static_cast<int>(top.x), static_cast<int>(top.y)));
  EXPECT_LT(lid.At(static_cast<int>(front.x), static_cast<int>(front.y)).a, 0.01f);
  EXPECT_GT(whole.At(static_cast<int>(front.x), static_cast<int>(front.y)).a, 0.99f);
  // The part must count in the key, or a lid and a whole crate would pass for the same picture.
  EXPECT_NE(CratePicture("clock", kBody, look).key(),
            CratePicture("clock", kBody, look, CratePicture::Part::Lid).key());
}

}  // namespace
