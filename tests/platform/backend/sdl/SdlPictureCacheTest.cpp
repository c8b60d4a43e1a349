/*
 * Counts how often a picture is painted to see when the cache reuses a texture. A wanted size is
 * rounded up to whole pixels and held between two limits, and a kept texture also serves sizes
 * near its own. In these tests a first request, a clearly different size, a cleared cache or an
 * eviction leads to a painting.
 */
#include "platform/backend/sdl/SdlPictureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl/SoftwareCanvas.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/render/Picture.h"

using namespace engine;

namespace {

// A plain square that counts how often it was painted.
class CountedPicture : public Picture {
 public:
  explicit CountedPicture(std::string key) : _key(std::move(key)) {}
  const std::string& key() const override { return _key; }
  void Paint(PaintCanvas& canvas) const override {
    ++paints;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) canvas.Blend(x, y, {1, 0, 0, 1}, 1);
  }
  // Paint is const, so the counter has to be mutable.
  mutable int paints = 0;

 private:
  std::string _key;
};

TEST(SdlPictureCache, APictureIsPaintedAtTheWholePixelsThatHoldItsSize) {
  EXPECT_EQ(SdlPictureCache::SideFor(60), 60);
  // Rounding up keeps the texture from being smaller than the picture; zero and negative sizes
  // rise to the minimum.
  EXPECT_EQ(SdlPictureCache::SideFor(60.2f), 61);
  EXPECT_EQ(SdlPictureCache::SideFor(0), SdlPictureCache::kMinPixels);
  EXPECT_EQ(SdlPictureCache::SideFor(-3), SdlPictureCache::kMinPixels);
  EXPECT_EQ(SdlPictureCache::SideFor(1e9f), SdlPictureCache::kMaxPixels);
}

TEST(SdlPictureCache, APictureIsPaintedOncePerSizeAndKept) {
  testing_support::SoftwareCanvas canvas(16, 16);
  SdlPictureCache cache(canvas.renderer());
  CountedPicture picture("square");
  int side = 0;
  SDL_Texture* first = cache.Get(picture, 60, &side);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(side, 60);
  // A pop that grows the picture by a third, or a zoom that shrinks it, stays on the texture.
  for (float size : {60.f, 61.f, 80.f, 45.f, 60.5f}) EXPECT_EQ(cache.Get(picture, size), first);
  EXPECT_EQ(picture.paints, 1);
  // A resized window paints the new size once; going back finds the old one.
  SDL_Texture* larger = cache.Get(picture, 120);
  EXPECT_NE(larger, first);
  EXPECT_EQ(cache.Get(picture, 120), larger);
  EXPECT_EQ(cache.Get(picture, 60), first);
  EXPECT_EQ(picture.paints, 2);
  EXPECT_EQ(cache.paintedCount(), 2);
  cache.Clear();
  cache.Get(picture, 60);
  EXPECT_EQ(picture.paints, 3);
}

TEST(SdlPictureCache, APictureWantedLargerThanTheLargestTextureIsPaintedOnce) {
  testing_support::SoftwareCanvas canvas(16, 16);
  SdlPictureCache cache(canvas.renderer());
  CountedPicture picture("backdrop");
  int side = 0;
  SDL_Texture* texture = cache.Get(picture, 2275, &side);
  EXPECT_EQ(side, SdlPictureCache::kMaxPixels);
  // Sizes past the limit come down to the same capped side, so growing from 2275 to 4000 must not
  // paint again.
  for (float size : {2275.f, 4000.f, 1100.f}) EXPECT_EQ(cache.Get(picture, size), texture);
  EXPECT_EQ(picture.paints, 1);
}

TEST(SdlPictureCache, WhenFullTheTextureUsedLeastRecentlyGoes) {
  testing_support::SoftwareCanvas canvas(16, 16);
  SdlPictureCache cache(canvas.renderer(), 2);
  CountedPicture a("a"), b("b"), c("c");
  cache.Get(a, 20);
  cache.Get(b, 20);
  // Asking for a again makes b the one used longest ago, so c pushes out b although a came in
  // first.
  cache.Get(a, 20);
  cache.Get(c, 20);  // b goes
  EXPECT_EQ(cache.size(), 2u);
  cache.Get(a, 20);
  EXPECT_EQ(a.paints, 1);
  cache.Get(b, 20);
  EXPECT_EQ(b.paints, 2);
}

}  // namespace
