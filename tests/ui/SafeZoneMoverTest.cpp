/*
 * Checks that a safe zone component keeps its rectangle, and so what is anchored inside it, within
 * the screen's safe area. The tests change the screen or the insets through the global input
 * state, run one frame and compare screen rectangles in pixels. The last test moves the zone by an
 * offset instead.
 */
#include "ui/SafeZoneMover.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"
#include "ui/ScreenRects.h"
#include "ui/UiFactory.h"

namespace {

// A safe zone on a 1280x720 window whose canvas has 1.5 units to a pixel, with a 100-unit bar at
// the top of the zone.
class SafeZoneMoverTest : public testing_support::EngineTest {
 protected:
  SafeZoneMoverTest() : _ui(engine) {
    engine::Input::Reset();
    engine.SetInputPhase(&engine::Input::BeginFrame);
    engine::Input::SetScreen(1280, 720, 96);
    engine::GameObject* canvas = _ui.Canvas("Canvas", 0);
    zone = _ui.Rect("SafeZone", canvas, UiFactory::Fill())
               ->gameObject()
               ->AddComponent<SafeZoneMover>();
    // Anchored to both top corners with its pivot on the top edge, the bar spans the zone's width
    // and hangs down from its top.
    bar = _ui.Rect("Bar", zone->gameObject(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
  }
  ~SafeZoneMoverTest() override { engine::Input::Reset(); }

  engine::Rect ZoneOnScreen() const { return zone->r->screenRect(); }

  SafeZoneMover* zone = nullptr;
  engine::RectTransform* bar = nullptr;

 private:
  UiFactory _ui;
};

TEST_F(SafeZoneMoverTest, WithoutInsetsTheZoneIsTheWholeScreen) {
  Frame();
  ExpectRectNear(ZoneOnScreen(), {0, 0, 1280, 720});
}

TEST_F(SafeZoneMoverTest, WhatIsInTheZoneKeepsClearOfTheNotch) {
  engine::Input::SetSafeAreaInsets({30, 60, 0, 20});
  Frame();
  // The insets are left, top, right and bottom: 1280 - 30 = 1250 wide and 720 - 60 - 20 = 640
  // high.
  ExpectRectNear(ZoneOnScreen(), {30, 20, 1250, 640});
  ExpectRectNear(bar->screenRect(), {30, 720 - 60 - 100 / 1.5f, 1250, 100 / 1.5f});
}

TEST_F(SafeZoneMoverTest, AResizedWindowOrAChangedSafeAreaIsFollowedAtOnce) {
  Frame();
  engine::Input::SetScreen(800, 600, 96);
  engine::Input::SetSafeAreaInsets({0, 50, 0, 0});
  Frame();
  ExpectRectNear(ZoneOnScreen(), {0, 0, 800, 550});
}

TEST_F(SafeZoneMoverTest, SetOffsetMovesTheZoneDownByTheNewOffsetOnly) {
  Frame();
  zone->SetOffset(30);
  EXPECT_NEAR(zone->r->anchoredPosition.y, -30, 1e-4f);
  zone->SetOffset(10);
  // The new offset replaces the old one: -10, not -40.
  EXPECT_NEAR(zone->r->anchoredPosition.y, -10, 1e-4f);
  EXPECT_EQ(zone->currOffset, 10);
}

}  // namespace
