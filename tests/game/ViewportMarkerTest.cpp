/*
 * Checks that a marker tied to a viewport point keeps above a UI bar, moves when the bar grows and
 * drops back to the view's edge when the bar is hidden. The fixture uses a square screen and a
 * 10-unit view so that positions are easy to work out in world units.
 */
#include "game/ViewportMarker.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using engine::Vec2;

// A square screen, a main camera showing 10x10 world units around the origin, and a bar along
// the bottom of a canvas.
class ViewportMarkerTest : public testing_support::EngineTest {
 protected:
  ViewportMarkerTest() {
    engine::Input::SetScreen(1000, 1000, 96);
    engine::GameObject* camera = engine.CreateGameObject("Main Camera");
    camera->tag = engine::Camera::kMainCameraTag;
    camera->AddComponent<engine::Camera>();
    engine::GameObject* canvas = engine.CreateGameObject("HUD");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    bar = engine.CreateGameObject("Bar", canvas)->AddComponent<engine::RectTransform>();
    bar->anchorMin = {0, 0};
    bar->anchorMax = {1, 0};
    bar->pivot = {0.5f, 0};
    // Both anchors lie on the canvas's bottom edge, so the width stretches with the canvas and the
    // height is sizeDelta.y itself.
    bar->sizeDelta = {0, 200};
    marker = engine.CreateGameObject("Marker")->AddComponent<ViewportMarker>();
    marker->viewport = {0.5f, 0};
    marker->keepAbove.emplace_back(bar);
  }
  ~ViewportMarkerTest() override { engine::Input::Reset(); }

  float MarkerY() const { return marker->transform().position().y; }

  engine::RectTransform* bar = nullptr;
  ViewportMarker* marker = nullptr;
};

TEST_F(ViewportMarkerTest, StaysAboveAShownBarAndFollowsItFromTheNextFrame) {
  Frame();
  const float aboveBar = MarkerY();
  EXPECT_GT(aboveBar, -5);  // the view's bottom edge
  bar->sizeDelta = {0, 500};
  // Placing the marker right after the resize must still give the old position; the new height
  // counts from the next frame.
  marker->Place();
  EXPECT_EQ(MarkerY(), aboveBar);
  Frame();
  EXPECT_GT(MarkerY(), aboveBar + 1);
  bar->gameObject()->SetActive(false);
  Frame();
  // The view is 10 units high around the origin, so viewport height 0 is world y = 0 - 10 / 2 =
  // -5.
  EXPECT_NEAR(MarkerY(), -5, 1e-4);
}

}  // namespace
