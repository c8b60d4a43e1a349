/*
 * Draws small scenes with the renderer into a software frame and judges them by the pixels read
 * back. The starting frame is 200 by 100 pixels and the camera shows 10 units of height, so one
 * unit is 10 pixels and the world origin sits at pixel (100, 50), with y counted upwards. A test
 * places sprites or overlays, draws, then samples; Pixel reads the last frame, so a change shows
 * only after another draw. Later tests cover pictures, which are painted once and reused, and
 * gradients, which are filled without being painted.
 */
#include "platform/backend/sdl/SdlRenderer2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/sdl/SoftwareScene.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::PixelAt;
using testing_support::SameColour;

namespace {

// The scene's background colour, so a blue sample means nothing was drawn there.
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};

class SdlRenderer2DTest : public testing_support::SoftwareSceneTest {
 protected:
  // Draws a frame and returns the colour at a screen pixel (bottom-left origin).
  SDL_Color Drawn(int x, int y) {
    renderer.DrawFrame();
    return Pixel(x, y);
  }
  // The box of pixels in the last frame that differ from the background, {} when none.
  Rect Ink() {
    SdlSurfacePtr frame = renderer.ReadFrame();
    // The edges start inverted, so the first differing pixel sets all four, and a right edge still
    // at -1 means that none was found.
    int left = frame->w, right = -1, bottom = frame->h, top = -1;
    for (int y = 0; y < frame->h; ++y)
      for (int x = 0; x < frame->w; ++x)
        if (!SameColour(PixelAt(frame.get(), x, y), kBlue, 40)) {
          left = std::min(left, x);
          right = std::max(right, x);
          bottom = std::min(bottom, y);
          top = std::max(top, y);
        }
    if (right < 0) return {};
    // Both edges belong to the box, hence the 1: ink from column 90 to 109 is 20 wide.
    return {static_cast<float>(left), static_cast<float>(bottom),
            static_cast<float>(right - left + 1), static_cast<float>(top - bottom + 1)};
  }
};

TEST_F(SdlRenderer2DTest, SpritesAppearWhereTheCameraShowsThemWithYUp) {
  // (-5, 2) lands at pixel (100 - 50, 50 + 20) = (50, 70). The samples at (50, 30) and (160, 80)
  // are the mirrored places and would show colour if y ran downwards.
  AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {-5, 2}, {2, 2});
  AddSprite(SpriteShape::Rect, {0, 1, 0, 1}, {6, -3}, {2, 2});
  renderer.DrawFrame();
  EXPECT_EQ(renderer.frameWidth(), 200);
  EXPECT_EQ(renderer.frameHeight(), 100);
  EXPECT_TRUE(SameColour(Pixel(50, 70), kRed));
  EXPECT_TRUE(SameColour(Pixel(160, 20), kGreen));
  EXPECT_TRUE(SameColour(Pixel(50, 30), kBlue));
  EXPECT_TRUE(SameColour(Pixel(160, 80), kBlue));
  EXPECT_TRUE(SameColour(Pixel(100, 50), kBlue));
}

TEST_F(SdlRenderer2DTest, EachShapeFillsItsOutlineOnly) {
  // Offsets in shares of an 8-unit (80-pixel) box centred on the screen.
  struct Case {
    SpriteShape shape;
    // The two points straddle the outline. A circle has radius 0.5: (0.3, 0.3) is 0.42 from the
    // centre and (0.42, 0.42) is 0.59. The star points up, so 0.42 above the centre is filled and
    // the same distance below falls between two points.
    Vec2 inside, outside;
  } cases[] = {
      {SpriteShape::Rect, {0.46f, 0.46f}, {0.54f, 0}},
      {SpriteShape::RoundedRect, {0.46f, 0}, {0.48f, 0.48f}},
      {SpriteShape::Circle, {0.3f, 0.3f}, {0.42f, 0.42f}},
      {SpriteShape::Diamond, {0.2f, 0.2f}, {0.3f, 0.3f}},
      {SpriteShape::Hexagon, {0.44f, 0.02f}, {0.44f, 0.44f}},
      {SpriteShape::Star, {0, 0.42f}, {0, -0.42f}},
  };
  SpriteRenderer* sprite = AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {0, 0}, {8, 8});
  for (const Case& c : cases) {
    sprite->sprite.shape = c.shape;
    SCOPED_TRACE(static_cast<int>(c.shape));
    // Turns a share into a pixel, 0.46 of 80 giving 36 after truncation; the vertical centre is
    // fixed at 50.
    auto at = [](Vec2 share, int centre) {
      return std::pair{centre + static_cast<int>(share.x * 80),
                       50 + static_cast<int>(share.y * 80)};
    };
    auto [ix, iy] = at(c.inside, 100);
    auto [ox, oy] = at(c.outside, 100);
    // Drawn renders the new shape and the two samples after it read that same frame, so it has to
    // come first.
    EXPECT_TRUE(SameColour(Drawn(ix, iy), kRed));
    EXPECT_TRUE(SameColour(Pixel(ox, oy), kBlue));
    EXPECT_TRUE(SameColour(Pixel(100, 50), kRed));
  }
  sprite->sprite.shape = SpriteShape::None;
  EXPECT_TRUE(SameColour(Drawn(100, 50), kBlue));
}

TEST_F(SdlRenderer2DTest, TurnedSpritesTurnCounterClockwise) {
  // A bar along x with a stub at its right end; a quarter turn points the stub up.
  SpriteRenderer* bar = AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {0, 0}, {6, 1});
  SpriteRenderer* stub =
      AddSprite(SpriteShape::Rect, {0, 1, 0, 1}, {2.5f, 0}, {1, 1}, bar->gameObject());
  // The stub overlaps the bar's right end, so it needs the higher order to stay visible.
  stub->sortingOrder = 1;
  // Only the parent turns; the child's offset (2.5, 0) becomes (0, 2.5), which is pixel (100, 75).
  // A clockwise turn would put the stub at (100, 25).
  bar->transform().SetLocalRotation(90);
  renderer.DrawFrame();
  EXPECT_TRUE(SameColour(Pixel(100, 75), kGreen));
  EXPECT_TRUE(SameColour(Pixel(100, 40), kRed));
  EXPECT_TRUE(SameColour(Pixel(125, 50), kBlue));
}

TEST_F(SdlRenderer2DTest, ResizedScreenKeepsTheVerticalExtentAndSquareUnits) {
  AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {1.2f, 0.5f}, {2, 2});
  struct Case {
    int width, height;
  } cases[] = {{200, 100}, {100, 100}, {100, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Screen(c.width, c.height);
    renderer.DrawFrame();
    EXPECT_EQ(renderer.frameWidth(), c.width);
    EXPECT_EQ(renderer.frameHeight(), c.height);
    // Height alone sets the scale: 100 by 200 gives 20 pixels per unit and a 40 pixel square,
    // although that frame is narrower than the first.
    float pixelsPerUnit = static_cast<float>(c.height) / 10;
    Vec3 centre = camera->WorldToScreenPoint({1.2f, 0.5f, 0});
    Rect ink = Ink();
    EXPECT_NEAR(ink.center().x, centre.x, 1);
    EXPECT_NEAR(ink.center().y, centre.y, 1);
    EXPECT_NEAR(ink.width, 2 * pixelsPerUnit, 1);
    EXPECT_NEAR(ink.height, 2 * pixelsPerUnit, 1);
  }
}

TEST_F(SdlRenderer2DTest, LaterSpritesCoverEarlierOnesAndTintsBlend) {
  SpriteRenderer* front = AddSprite(SpriteShape::Rect, {0, 1, 0, 1}, {0, 0}, {2, 2});
  // The front sprite is added first, so order of creation alone would hide it under the red one.
  front->sortingOrder = 1;
  AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {0, 0}, {4, 4});
  EXPECT_TRUE(SameColour(Drawn(100, 50), kGreen));
  EXPECT_TRUE(SameColour(Pixel(117, 50), kRed));
  // The tint multiplies the fill: green at half strength over red gives about (128, 127, 0).
  front->color = {1, 1, 1, 0.5f};
  EXPECT_TRUE(SameColour(Drawn(100, 50), {128, 127, 0, 255}, 3));
}

TEST_F(SdlRenderer2DTest, LabelsAreCentredOnTheirSpriteAndFollowTheirHeight) {
  SpriteRenderer* sprite = AddSprite(SpriteShape::None, {}, {-3, 1}, {1, 1});
  sprite->label = "HH";
  sprite->labelColor = {1, 1, 1, 1};
  sprite->labelHeight = 3;
  renderer.DrawFrame();
  Rect big = Ink();
  EXPECT_NEAR(big.center().x, 70, 3);
  EXPECT_NEAR(big.center().y, 60, 4);
  sprite->labelHeight = 1.5f;
  renderer.DrawFrame();
  Rect small = Ink();
  EXPECT_NEAR(small.width * 2, big.width, 3);
  EXPECT_NEAR(small.center().x, 70, 3);
  // The sprite's alpha applies to its label too, so a clear tint leaves no ink.
  sprite->color = {1, 1, 1, 0};
  renderer.DrawFrame();
  EXPECT_EQ(Ink().width, 0);
}

TEST_F(SdlRenderer2DTest, ZoomingLabelsReuseTextSizeSteps) {
  SpriteRenderer* sprite = AddSprite(SpriteShape::None, {}, {0, 0}, {1, 1});
  sprite->label = "12.5K";
  sprite->labelColor = {1, 1, 1, 1};
  sprite->labelHeight = 3;
  // The label grows from 30 to 60 pixels over a hundred frames: eight size steps of 4 pixels.
  for (int frame = 0; frame <= 100; ++frame) {
    camera->orthographicSize = 5 - 2.5f * static_cast<float>(frame) / 100;
    renderer.DrawFrame();
  }
  // The upper bound fails if each of the 101 frames makes its own text, and the lower one if the
  // text stops following the zoom.
  EXPECT_LE(renderer.texts().size(), 9u);
  EXPECT_GE(renderer.texts().size(), 7u);
}

TEST_F(SdlRenderer2DTest, OverlaysDrawOnTopInScreenPixelsUntilRemoved) {
  AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {0, 0}, {20, 10});
  EventToken token = renderer.AddOverlay([](SdlRenderer2D& r) {
    r.DrawRect({10, 10, 30, 20}, {0, 1, 0, 1});
    // The clip starts at column 150, so the black rectangle from 100 to 200 shows only in its
    // right half: 160 is black and 140 stays red.
    r.ClipTo({150, 0, 50, 100});
    r.DrawRect({100, 60, 100, 30}, {0, 0, 0, 1});
  });
  renderer.DrawFrame();
  EXPECT_TRUE(SameColour(Pixel(20, 15), kGreen));
  // If y were counted from the top, the green rectangle would cover this pixel.
  EXPECT_TRUE(SameColour(Pixel(20, 85), kRed));
  EXPECT_TRUE(SameColour(Pixel(160, 70), kBlack));
  EXPECT_TRUE(SameColour(Pixel(140, 70), kRed));
  renderer.RemoveOverlay(token);
  EXPECT_TRUE(SameColour(Drawn(20, 15), kRed));
  EXPECT_TRUE(SameColour(Pixel(160, 70), kRed));
}

TEST_F(SdlRenderer2DTest, OverlayTextSitsOnItsPivotAndMeasuresItsBox) {
  Vec2 size;
  renderer.AddOverlay([&](SdlRenderer2D& r) {
    // The pivot (0, 0) puts the lower left corner of the text box at (20, 30), so no ink may start
    // before it.
    r.DrawText("Level 3", {20, 30}, 20, {1, 1, 1, 1}, {0, 0});
    size = r.MeasureText("Level 3", 20);
  });
  renderer.DrawFrame();
  Rect ink = Ink();
  ASSERT_GT(ink.width, 0);
  EXPECT_GE(ink.x, 20);
  EXPECT_GE(ink.y, 30);
  EXPECT_LE(ink.x + ink.width, 20 + size.x + 1);
  EXPECT_LE(ink.y + ink.height, 30 + size.y + 1);
  // Keeps the measured box from passing merely by being far too large.
  EXPECT_GT(ink.width, size.x / 2);
}

TEST_F(SdlRenderer2DTest, WithoutAMainCameraOnlyOverlaysShowOnBlack) {
  AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {0, 0}, {20, 10});
  camera->SetEnabled(false);
  renderer.AddOverlay([](SdlRenderer2D& r) { r.DrawRect({0, 0, 10, 10}, {0, 1, 0, 1}); });
  EXPECT_TRUE(SameColour(Drawn(100, 50), kBlack));
  EXPECT_TRUE(SameColour(Pixel(5, 5), kGreen));
}

TEST(SdlRenderer2DReadTest, ReadingBeforeTheFirstFrameFailsAndSaysSo) {
  testing_support::SoftwareCanvas canvas(10, 10);
  SdlRenderer2D renderer(canvas.renderer(), canvas.font());
  LogCapture log;
  EXPECT_EQ(renderer.ReadFrame(), nullptr);
  EXPECT_TRUE(log.Contains("no frame has been drawn yet"));
}

}  // namespace

namespace {

// A picture green on its left half and clear on its right, its label anchor at the lower left.
class HalfGreenPicture : public Picture {
 public:
  const std::string& key() const override { return _key; }
  void Paint(PaintCanvas& canvas) const override {
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width() / 2; ++x) canvas.Blend(x, y, {0, 1, 0, 1}, 1);
  }
  Vec2 labelAnchor() const override { return {-0.5f, -0.5f}; }

 private:
  std::string _key = "half-green";
};

}  // namespace

TEST_F(SdlRenderer2DTest, ASpriteWithAPictureShowsThePictureInsteadOfItsShape) {
  SpriteRenderer* sprite = AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {0, 0}, {8, 8});
  sprite->sprite.picture = std::make_shared<HalfGreenPicture>();
  renderer.DrawFrame();
  EXPECT_TRUE(SameColour(Pixel(80, 50), kGreen, 8));
  // The picture's clear half shows the background, not the sprite's red.
  EXPECT_TRUE(SameColour(Pixel(120, 50), kBlue, 8));
  EXPECT_EQ(renderer.pictures().paintedCount(), 1);
  for (int i = 0; i < 5; ++i) renderer.DrawFrame();
  EXPECT_EQ(renderer.pictures().paintedCount(), 1);
}

TEST_F(SdlRenderer2DTest, APicturesLabelSitsOnItsLabelAnchor) {
  SpriteRenderer* sprite = AddSprite(SpriteShape::Rect, {1, 0, 0, 1}, {0, 0}, {8, 8});
  sprite->sprite.picture = std::make_shared<HalfGreenPicture>();
  sprite->label = "8";
  sprite->labelColor = {1, 1, 1, 1};
  sprite->labelHeight = 2;
  renderer.DrawFrame();
  // The anchor is half way to the lower left corner: 20 pixels left and down of the centre.
  const auto white = [&](int x, int y) {
    // The wide tolerance accepts the softened edges of the digit, while green and blue still
    // differ from white by 255 in red.
    return SameColour(Pixel(x, y), {255, 255, 255, 255}, 90);
  };
  bool nearAnchor = false, nearCentre = false;
  // The digit has holes, so a single pixel could miss its strokes; a window around each place is
  // searched instead.
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -4; dx <= 4; ++dx) {
      nearAnchor = nearAnchor || white(80 + dx, 30 + dy);
      nearCentre = nearCentre || white(100 + dx, 50 + dy);
    }
  EXPECT_TRUE(nearAnchor);
  EXPECT_FALSE(nearCentre);
}

namespace {

// Red at its top, green at its bottom, and nothing else.
class RedToGreenPicture : public Picture {
 public:
  const std::string& key() const override { return _key; }
  void Paint(PaintCanvas&) const override { ADD_FAILURE() << "a gradient is never painted"; }
  // Returning a gradient lets the renderer fill the area directly; Paint reports a failure if it
  // is called after all.
  std::optional<VerticalGradient> verticalGradient() const override {
    return VerticalGradient{{1, 0, 0, 1}, {0, 1, 0, 1}};
  }

 private:
  std::string _key = "red-to-green";
};

}  // namespace

TEST_F(SdlRenderer2DTest, AGradientPictureTallerThanTheFrameIsFilledOnlyWhereTheFrameShowsIt) {
  // Twice the frame's height, centred: the frame shows its middle half.
  renderer.AddOverlay([](SdlRenderer2D& r) {
    // The box runs from y -50 to 150, so row 98 lies at 148 / 200 = 0.74 of its height: about 0.74
    // red and 0.26 green. A gradient squeezed into the frame would be nearly pure red there.
    r.DrawPicture(RedToGreenPicture(), {50, -50, 100, 200}, {1, 1, 1, 1});
  });
  renderer.DrawFrame();
  const SDL_Color top = Pixel(100, 98), middle = Pixel(100, 50), bottom = Pixel(100, 1);
  EXPECT_TRUE(SameColour(top, {191, 64, 0, 255}, 12)) << int(top.r) << "," << int(top.g);
  EXPECT_TRUE(SameColour(middle, {128, 128, 0, 255}, 12));
  EXPECT_TRUE(SameColour(bottom, {64, 191, 0, 255}, 12));
  EXPECT_TRUE(SameColour(Pixel(20, 50), kBlue));
  EXPECT_EQ(renderer.pictures().paintedCount(), 0);
}
