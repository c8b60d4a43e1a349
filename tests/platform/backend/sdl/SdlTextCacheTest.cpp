/*
 * Checks how SdlTextCache keeps rendered texts, keyed by the string and its size. Comparing
 * texture pointers shows whether a text was reused, and the cache's size shows what was kept or
 * dropped.
 */
#include "platform/backend/sdl/SdlTextCache.h"

#include <gtest/gtest.h>

#include "platform/backend/sdl/SoftwareCanvas.h"

using namespace engine;

namespace {

class SdlTextCacheTest : public ::testing::Test {
 protected:
  testing_support::SoftwareCanvas canvas{16, 16};
};

TEST_F(SdlTextCacheTest, ATextIsRenderedOncePerSize) {
  SdlTextCache cache(canvas.renderer(), canvas.font());
  const SdlText* first = cache.Get("Coins", 20);
  ASSERT_NE(first, nullptr);
  SDL_Texture* texture = first->texture;
  int width = first->width;
  EXPECT_GT(width, 0);
  EXPECT_EQ(cache.Get("Coins", 20)->texture, texture);
  EXPECT_EQ(cache.size(), 1u);
  const SdlText* bigger = cache.Get("Coins", 40);
  ASSERT_NE(bigger, nullptr);
  // Twice the size gives about twice the width; glyph widths round to pixels, hence the margin of
  // 3.
  EXPECT_NEAR(bigger->width, 2 * width, 3);
  EXPECT_EQ(cache.size(), 2u);
}

TEST_F(SdlTextCacheTest, WhenFullTheLeastRecentlyUsedTextGoes) {
  SdlTextCache cache(canvas.renderer(), canvas.font(), 2);
  SDL_Texture* a = cache.Get("a", 20)->texture;
  cache.Get("b", 20);
  // Asking for "a" again leaves "b" as the oldest, so "c" pushes out "b". Without this line "a"
  // would go.
  cache.Get("a", 20);
  cache.Get("c", 20);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Get("a", 20)->texture, a);
  EXPECT_EQ(cache.size(), 2u);
}

TEST_F(SdlTextCacheTest, NothingToDrawGivesNull) {
  SdlTextCache cache(canvas.renderer(), canvas.font());
  EXPECT_EQ(cache.Get("", 20), nullptr);
  EXPECT_EQ(cache.Get("x", 0), nullptr);
  // The refused requests leave no entries that would take up room.
  EXPECT_EQ(cache.size(), 0u);
}

TEST_F(SdlTextCacheTest, LineBreaksMakeTallerTexts) {
  SdlTextCache cache(canvas.renderer(), canvas.font());
  int one = cache.Get("Level", 20)->height;
  // The margin of 2 pixels allows for line spacing that differs slightly from a single line's
  // height.
  EXPECT_GE(cache.Get("Level\nup", 20)->height, 2 * one - 2);
}

}  // namespace
