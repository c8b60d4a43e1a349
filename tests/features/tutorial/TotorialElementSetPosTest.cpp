/*
 * Checks that a tutorial tip places itself over a named object of the world whenever it is shown.
 * The fixture sets up a screen, a camera and a canvas with known sizes, so a world position can be
 * turned into pixels by hand. Showing the tip again is what makes it look for its target anew;
 * without an active target it keeps its place.
 */
#include "features/tutorial/TotorialElementSetPos.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

// An 800x600 screen, a camera 5 units high at the origin (so 6.67 units to each side), a canvas
// of one unit a pixel and a tip element on it, hidden until a test shows it.
class TotorialElementSetPosTest : public testing_support::EngineTest {
 protected:
  TotorialElementSetPosTest() {
    // Input holds the screen size in static state, so it is reset here and again in the destructor
    // to keep tests apart.
    engine::Input::Reset();
    engine::Input::SetScreen(800, 600, 96);
    engine::Input::BeginFrame();
    engine::GameObject* cam = engine.CreateGameObject("Main Camera");
    cam->tag = engine::Camera::kMainCameraTag;
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    engine::GameObject* canvas = engine.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    tip = engine.CreateGameObject("Tip", canvas);
    tip->SetActive(false);
    rect = tip->AddComponent<engine::RectTransform>();
    // The centred anchors and the position 7, 7 are marks: a test sees from them whether the tip
    // was moved.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {7, 7};
    setPos = tip->AddComponent<TotorialElementSetPos>();
    setPos->_setToObject = "Target";
    setPos->_offset = {10, 20};
  }
  ~TotorialElementSetPosTest() override { engine::Input::Reset(); }

  // The position is taken when the tip becomes active. Hiding it first makes sure that
  // SetActive(true) is a real change, even if the tip was already shown.
  void Show() {
    tip->SetActive(false);
    tip->SetActive(true);
  }

  engine::GameObject* tip = nullptr;
  engine::RectTransform* rect = nullptr;
  TotorialElementSetPos* setPos = nullptr;
};

TEST_F(TotorialElementSetPosTest, StandsOverTheTargetPlusTheOffsetEachTimeItShows) {
  engine::GameObject* holder = engine.CreateGameObject("Field");
  engine::GameObject* target = engine.CreateGameObject("Target", holder);
  target->transform().SetLocalPosition({2, 1, 0});
  Show();
  // The anchors move to the lower left corner, so the anchored position counts from there in
  // pixels.
  EXPECT_EQ(rect->anchorMin, engine::Vec2(0, 0));
  EXPECT_EQ(rect->anchorMax, engine::Vec2(0, 0));
  // 600 pixels for 10 units make 60 pixels a unit. The point 2, 1 is then 400 + 120 = 520 and 300
  // + 60 = 360, before the offset of 10, 20.
  EXPECT_NEAR(rect->anchoredPosition.x, 520 + 10, 0.01f);
  EXPECT_NEAR(rect->anchoredPosition.y, 360 + 20, 0.01f);

  target->transform().SetLocalPosition({0, 0, 0});
  Show();
  // A target at the origin falls on the middle of the screen, and the new position replaces the
  // old one instead of adding to it.
  EXPECT_NEAR(rect->anchoredPosition.x, 400 + 10, 0.01f);
  EXPECT_NEAR(rect->anchoredPosition.y, 300 + 20, 0.01f);
}

TEST_F(TotorialElementSetPosTest, StaysPutWithoutAShownTarget) {
  engine::GameObject* target = engine.CreateGameObject("Target");
  // An inactive target counts as absent, so neither the anchors nor the position may change.
  target->SetActive(false);
  Show();
  EXPECT_EQ(rect->anchorMin, engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(rect->anchoredPosition, engine::Vec2(7, 7));
}

}  // namespace
