/*
 * Checks where a panel ends up on screen when a banner of a chosen pixel height takes the bottom
 * edge. The fixture registers its own banner as the global one, and each test sets the banner's
 * height, builds a panel with some settings and reads its screen rectangle after the engine has
 * run frames. Settings are in canvas units while the banner and the expected rectangles are in
 * pixels, so the numbers differ by the factor 1.5. Further tests cover when the position is
 * refreshed and a parent with a scale of its own.
 */
#include "ui/PositionSetter.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/BannerSpace.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"
#include "ui/ScreenRects.h"
#include "ui/UiFactory.h"

namespace {

// A banner of a given height in pixels.
class BannerOfHeight : public BannerSpace {
 public:
  float pixels = 0;
  float BannerHeight() const override { return pixels; }
};

struct PanelCase {
  const char* name;
  float bannerPixels;
  PositionSetterSettings panel;
  engine::Rect expected;  // on screen, pixels
};
void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.name;
}

// A 1280x720 screen, whose canvas (laid out for 1920x1080) has 1.5 units to a pixel.
class PositionSetterTest : public testing_support::EngineTest,
                           public testing::WithParamInterface<PanelCase> {
 protected:
  PositionSetterTest() : _ui(engine) {
    engine::Input::Reset();
    engine::Input::SetScreen(1280, 720, 96);
    engine::Input::BeginFrame();
    BannerSpace::Set(&banner);
    canvas = _ui.Canvas("Canvas", 0);
  }
  // The registered banner is a member and dies with the fixture, so the global pointer to it is
  // cleared before the next test can read it.
  ~PositionSetterTest() override {
    BannerSpace::Set(nullptr);
    engine::Input::Reset();
  }

  // A panel built 300x120 at the bottom middle, 12 units up.
  PositionSetter* Panel(const PositionSetterSettings& settings, engine::GameObject* parent) {
    engine::RectTransform* rect =
        _ui.Rect("Panel", parent, UiFactory::At({0.5f, 0}, {40, 12}, {300, 120}));
    engine::GameObject* object = rect->gameObject();
    // The component is added and filled in while the object is inactive, so that it has its
    // settings when it is first shown.
    object->SetActive(false);
    // The component derives from its settings struct, so assigning through the base reference
    // copies all the settings at once and leaves the rest of the component alone.
    static_cast<PositionSetterSettings&>(*object->AddComponent<PositionSetter>()) = settings;
    object->SetActive(true);
    return object->GetComponent<PositionSetter>();
  }
  static engine::Rect OnScreen(const PositionSetter* panel) {
    return panel->GetComponent<engine::RectTransform>()->screenRect();
  }

  BannerOfHeight banner;
  engine::GameObject* canvas = nullptr;

 private:
  UiFactory _ui;
};

TEST_P(PositionSetterTest, ThePanelSitsAboveTheBanner) {
  const PanelCase& c = GetParam();
  banner.pixels = c.bannerPixels;
  PositionSetter* panel = Panel(c.panel, canvas);
  Frame();
  Frame();
  const engine::Rect r = OnScreen(panel);
  ExpectRectNear(r, c.expected);
  EXPECT_GE(r.y, c.bannerPixels - 1e-3f);
}

// Heights are divided by 1.5: 210 units are 140 pixels, and the square's 150 are 100, centred at
// (1280 - 100) / 2 = 590. Without an offset of its own a panel stands 20 pixels above the banner,
// so the square is at 30 + 20 = 50. The last case keeps its built size of 200x80 pixels and its
// sideways shift, and its built 12 units add 8 pixels: 30 + 20 + 8 = 58.
INSTANTIATE_TEST_SUITE_P(Panels, PositionSetterTest,
                         testing::Values(PanelCase{"AdvertisingDisabledLeavesTheOffset",
                                                   0,
                                                   {._panelExpectedHeight = 210},
                                                   {0, 20, 1280, 140}},
                                         PanelCase{"AFullWidthBarRestsOnTheBanner",
                                                   30,
                                                   {._panelExpectedHeight = 210, ._offset = 0},
                                                   {0, 30, 1280, 140}},
                                         PanelCase{"ASquarePanelStandsAboveIt",
                                                   30,
                                                   {._panelExpectedHeight = 150, ._isSquare = true},
                                                   {590, 50, 100, 100}},
                                         PanelCase{"OnlyTheHeightMovesAndTheBuiltHeightCounts",
                                                   30,
                                                   {.isSetOnyRectPos = true},
                                                   {(1280 - 200) / 2.f + 40 / 1.5f, 58, 200, 80}}),
                         testing_support::PrintedName());

TEST_F(PositionSetterTest, ItIsPlacedTheFrameAfterItIsShownAndFollowsTheBannerEveryHalfSecond) {
  banner.pixels = 30;
  PositionSetter* panel = Panel({._panelExpectedHeight = 210, ._offset = 0}, canvas);
  EXPECT_NEAR(OnScreen(panel).y, 12 / 1.5f, 1e-3f);  // as built
  Frame();
  EXPECT_NEAR(OnScreen(panel).y, 30, 1e-3f);
  banner.pixels = 60;
  // The banner has grown, but only 0.4 s have passed, so the panel still rests at the old height;
  // the next 0.2 s take it past the half second.
  Advance(0.4f, 0.1f);
  EXPECT_NEAR(OnScreen(panel).y, 30, 1e-3f);
  Advance(0.2f, 0.1f);
  EXPECT_NEAR(OnScreen(panel).y, 60, 1e-3f);
}

TEST_F(PositionSetterTest, InAScaledParentTheBannerIsMeasuredInTheParentsUnits) {
  banner.pixels = 30;
  // The fixture's factory is private to it, so the test makes one of its own.
  engine::RectTransform* parent = UiFactory(engine).Rect("Half", canvas, UiFactory::Fill());
  // With the pivot at the bottom middle, scaling by a half shrinks the parent towards the bottom
  // edge, which stays at the bottom of the screen.
  parent->pivot = {0.5f, 0};
  parent->gameObject()->transform().SetLocalScale({0.5f, 0.5f, 1});
  PositionSetter* panel = Panel({._panelExpectedHeight = 210, ._offset = 0}, parent->gameObject());
  Frame();
  EXPECT_NEAR(OnScreen(panel).y, 30, 1e-3f);
  // 210 units are 140 pixels on the canvas and half of that in the parent, while the banner's 30
  // pixels must not be halved.
  EXPECT_NEAR(OnScreen(panel).height, 70, 1e-3f);
}

}  // namespace
