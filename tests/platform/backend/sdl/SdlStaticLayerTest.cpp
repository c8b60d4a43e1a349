#include "platform/backend/sdl/SdlStaticLayer.h"

#include <gtest/gtest.h>

#include "platform/backend/sdl/SdlOverlayHoist.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SoftwareScene.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::PixelAt;
using testing_support::SameColour;

namespace {

constexpr SDL_Color kStillRed{255, 0, 0, 255};
constexpr SDL_Color kMovingGreen{0, 255, 0, 255};
constexpr SDL_Color kBarWhite{255, 255, 255, 255};

// A 200x100 screen, 10 pixels a unit, with a still red square on the left and a green square
// that moves each frame.
class StaticLayerTest : public testing_support::SoftwareSceneTest {
 protected:
  StaticLayerTest() {
    still = AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {-6, 0}, {2, 2});
    moving = AddSprite(SpriteShape::Rect, {0, 1, 0, 1}, {4, 0}, {2, 2});
    moving->sortingOrder = 1;
  }
  // Draws `count` frames, the green square a little further each.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Vec3 p = moving->transform().localPosition();
      moving->transform().SetLocalPosition({p.x, p.y + 0.01f, 0});
      renderer.DrawFrame();
    }
  }
  const SdlStaticLayer& layer() const { return renderer.staticLayer(); }

  SpriteRenderer* still = nullptr;
  SpriteRenderer* moving = nullptr;
};

TEST_F(StaticLayerTest, TheStillStepsAreDrawnOnceAndAgainWhenOneOfThemChanges) {
  Frames(5);
  EXPECT_EQ(layer().rebuilds(), 1);
  EXPECT_EQ(layer().heldSteps(), 2u);  // the background and the red square
  EXPECT_TRUE(SameColour(Pixel(40, 50), kStillRed));
  EXPECT_TRUE(SameColour(Pixel(140, 50), kMovingGreen));

  // A place that changes (a world switch, a place lit up): the layer is drawn again.
  still->sprite.color = {1, 1, 1, 1};
  Frames(2);
  EXPECT_TRUE(SameColour(Pixel(40, 50), kBarWhite));
  EXPECT_GE(layer().rebuilds(), 2);
}

TEST_F(StaticLayerTest, AResizedScreenDrawsTheLayerAgainAtItsSize) {
  Frames(5);
  const int before = layer().rebuilds();
  Screen(100, 100);
  Frames(3);
  EXPECT_GT(layer().rebuilds(), before);
  // 100 pixels show 10 units across: the red square at x = -6 lies off the left edge.
  EXPECT_TRUE(SameColour(Pixel(2, 50), {0, 0, 255, 255}));
  EXPECT_TRUE(SameColour(Pixel(90, 50), kMovingGreen));
}

TEST_F(StaticLayerTest, AnOverlayHeldInTheLayerStaysOverASpriteThatMovesUnderIt) {
  // A white bar along the top, clear of the squares until the green one rises under it.
  renderer.AddOverlay([](SdlRenderer2D& r) { r.DrawRect({0, 80, 200, 20}, {1, 1, 1, 1}); });
  Frames(SdlOverlayHoist::kQuietFrames + SdlStaticLayer::kSettleFrames + 5);
  EXPECT_EQ(layer().heldSteps(), 3u);  // the background, the bar and the red square
  // From 70 to 90 pixels up: its top half under the bar.
  moving->transform().SetLocalPosition({4, 3, 0});
  renderer.DrawFrame();
  EXPECT_TRUE(SameColour(Pixel(140, 85), kBarWhite));
  EXPECT_TRUE(SameColour(Pixel(140, 75), kMovingGreen));
}

}  // namespace
