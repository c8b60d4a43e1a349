/*
 * Sends simulated mouse input into a started world to check that interface elements swallow taps
 * aimed at the field behind them. The fixture puts one crate on place 0, and a tap counts as
 * delivered once that place holds no box. Each test first makes a tap that must be absorbed, then
 * repeats it with the obstacle out of the way, which shows that the first tap failed because of
 * the interface and not because the crate could not be opened.
 */
#include <gtest/gtest.h>

#include "core/BoxView.h"
#include "core/Place.h"
#include "core/PopupController.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "ui/HudFixture.h"
#include "ui/PopupsBuilder.h"

namespace {

class HudInputTest : public HudFixture {
 protected:
  HudInputTest() {
    PopupsBuilder(engine).Build();
    StartWorld();
    PutBox(0, BoxView::BoxType::Box, 0);
  }

  // Puts the camera so that place 0 shows at this screen point.
  void ShowPlaceZeroAt(engine::Vec2 screen) {
    // Inverts the orthographic projection for a 1280x720 screen, whose height of 720 pixels spans
    // twice orthographicSize. With a size of 5 that is 72 pixels per unit, so the point (300, 60)
    // puts the camera 340/72 units right of the place and 300/72 units above it.
    const engine::Vec3 place = PlaceAt(0)->transform().position();
    const float pixelsPerUnit = 720.f / (2 * camera->orthographicSize);
    camera->transform().SetPosition({place.x - (screen.x - 640) / pixelsPerUnit,
                                     place.y - (screen.y - 360) / pixelsPerUnit, -10});
  }

  void TapPlaceZero() {
    MouseTo(0);
    MouseButton(true);
    MouseButton(false);
  }

  bool CrateOpened() const { return PlaceAt(0)->GetBox() == nullptr; }
};

TEST_F(HudInputTest, ATapOnTheBottomBarDoesNotReachThePlaceBelowIt) {
  ShowPlaceZeroAt({300, 60});
  TapPlaceZero();
  EXPECT_FALSE(CrateOpened());

  ShowPlaceZeroAt({300, 360});
  TapPlaceZero();
  EXPECT_TRUE(CrateOpened());
}

TEST_F(HudInputTest, AnOpenPopupCatchesTapsMeantForTheField) {
  PopupController::instance()->ShowLevelUpPopup();
  TapPlaceZero();
  EXPECT_FALSE(CrateOpened());
  EXPECT_TRUE(PopupController::instance()->IsOpen(PopupKind::LevelUp));

  Click(*PopupController::instance()
             ->Find(PopupKind::LevelUp)
             ->gameObject()
             ->Find("Panel/" + std::string(PopupsBuilder::kOkName))
             ->GetComponent<engine::Button>());
  EXPECT_FALSE(PopupController::instance()->IsOpen(PopupKind::LevelUp));
  TapPlaceZero();
  EXPECT_TRUE(CrateOpened());
}

}  // namespace
