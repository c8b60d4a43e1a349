#include "ui/BackgroundScaler.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"
#include "ui/UiFactory.h"

namespace {

using engine::Rect;
using engine::Vec2;

struct CoverCase {
  const char* name;
  int width;
  int height;
  float textureAspect;
  bool spansTheWidth;  // else the height
};
void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.name;
}

// A picture on a canvas scaled for 1920x1080, on screens wider and taller than the picture.
class BackgroundScalerTest : public testing_support::EngineTest,
                             public testing::WithParamInterface<CoverCase> {
 protected:
  BackgroundScalerTest() { engine.SetInputPhase(&engine::Input::BeginFrame); }
  ~BackgroundScalerTest() override { engine::Input::Reset(); }

  // The screen from the next frame on.
  void SetScreen(int width, int height) {
    engine::Input::SetScreen(width, height, 96);
    Frame();
  }
  engine::Image* Picture(float aspect) {
    UiFactory ui(engine);
    engine::GameObject* canvas = ui.Canvas("Backdrop", 0);
    engine::Image* image = ui.Image("Picture", canvas, UiFactory::At({0.5f, 0.5f}, {}, {100, 100}),
                                    UiFactory::Shape(engine::SpriteShape::Rect, {1, 1, 1, 1}));
    image->spriteAspect = aspect;
    image->gameObject()->AddComponent<BackgroundScaler>();
    Frame();
    return image;
  }
  static void ExpectCoversTheScreen(const engine::Image& image) {
    const Rect drawn = image.drawRect();
    const float width = static_cast<float>(engine::Input::screenWidth());
    const float height = static_cast<float>(engine::Input::screenHeight());
    EXPECT_LE(drawn.x, 0.01f);
    EXPECT_LE(drawn.y, 0.01f);
    EXPECT_GE(drawn.x + drawn.width, width - 0.01f);
    EXPECT_GE(drawn.y + drawn.height, height - 0.01f);
    EXPECT_NEAR(drawn.x + drawn.width / 2, width / 2, 0.01f);
    EXPECT_NEAR(drawn.y + drawn.height / 2, height / 2, 0.01f);
    EXPECT_NEAR(drawn.width / drawn.height, image.spriteAspect, 1e-3f);
  }
};

TEST_P(BackgroundScalerTest, CoversTheScreenKeepingThePicturesAspect) {
  const CoverCase& c = GetParam();
  SetScreen(c.width, c.height);
  engine::Image* image = Picture(c.textureAspect);
  const auto* rect = image->GetComponent<engine::RectTransform>();
  const BackgroundScaler::Cover expected =
      c.spansTheWidth ? BackgroundScaler::Cover{{0, 0.5f}, {1, 0.5f}, {0, 5000}}
                      : BackgroundScaler::Cover{{0.5f, 0}, {0.5f, 1}, {5000, 0}};
  EXPECT_EQ((BackgroundScaler::Cover{rect->anchorMin, rect->anchorMax, rect->sizeDelta}), expected);
  EXPECT_TRUE(image->preserveAspect);
  ExpectCoversTheScreen(*image);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackgroundScalerTest,
    testing::Values(CoverCase{"LandscapeOverPortraitPicture", 1920, 1080, 9.f / 16, true},
                    CoverCase{"PhoneOverPortraitPicture", 1080, 2400, 9.f / 16, false},
                    CoverCase{"SameShapeSpansTheHeight", 1080, 1920, 9.f / 16, false},
                    CoverCase{"SquareOverWidePicture", 1000, 1000, 2, false},
                    CoverCase{"UltrawideOverWidePicture", 3440, 1440, 2, true},
                    CoverCase{"TabletOverSquarePicture", 2048, 1536, 1, true}),
    testing_support::PrintedName());

TEST_F(BackgroundScalerTest, LaysOutAgainWhenShownAndWhenTheScreenTurns) {
  SetScreen(1920, 1080);
  engine::Image* image = Picture(9.f / 16);
  auto* rect = image->GetComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->sizeDelta = {10, 10};
  image->gameObject()->SetActive(false);
  image->gameObject()->SetActive(true);
  EXPECT_EQ(rect->anchorMax, (Vec2{1, 0.5f}));
  ExpectCoversTheScreen(*image);

  SetScreen(1080, 2400);
  EXPECT_EQ(rect->anchorMax, (Vec2{0.5f, 1}));
  ExpectCoversTheScreen(*image);
}

}  // namespace
