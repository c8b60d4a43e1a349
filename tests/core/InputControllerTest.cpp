/*
 * Feeds made-up touches, mouse states and scrolls to the input controller and checks which clicks,
 * drags, pans and zooms it raises, and what its pointer and tag queries find. Input is set first
 * and takes effect when the next Frame runs, so a gesture is a series of set and Frame pairs. The
 * fixture's subscriptions write each event into one record, which tests clear between cases
 * because the controller lives on through the loop.
 */
#include "core/InputController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExpectVec.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// What the controller raised during a test.
struct Recorded {
  std::vector<bool> clicks;
  int downs = 0, ups = 0;
  // Filled together with dragsOverUi, so equal indices describe the same drag.
  std::vector<Vec3> drags;
  std::vector<bool> dragsOverUi;
  std::vector<Vec3> twoButtonDrags;
  std::vector<float> zooms;
};

class InputControllerTest : public testing_support::EngineTest {
 protected:
  InputControllerTest() {
    Input::Reset();
    // Ties the input state to the frame loop, so that each test frame begins by advancing it.
    engine.SetInputPhase(&Input::BeginFrame);
    GameObject* cameraObject = engine.CreateGameObject("Main Camera");
    // The tag lets Camera::main find this camera, which the conversions between screen and world
    // depend on.
    cameraObject->tag = Camera::kMainCameraTag;
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = 5;
    input = InputController::instance();
    input->onClick.Subscribe([this](bool overUi) { seen.clicks.push_back(overUi); });
    input->onMouseDown.Subscribe([this] { ++seen.downs; });
    input->onMouseUp.Subscribe([this] { ++seen.ups; });
    input->onMouseDrag.Subscribe([this](Vec3 delta, bool overUi) {
      seen.drags.push_back(delta);
      seen.dragsOverUi.push_back(overUi);
    });
    input->onTwoButtonDrag.Subscribe([this](Vec3 delta) { seen.twoButtonDrags.push_back(delta); });
    input->onZoom.Subscribe([this](float delta) { seen.zooms.push_back(delta); });
    Frame();
  }
  // The raycaster and the input state are static and outlive the fixture; left in place they would
  // leak into the next test.
  ~InputControllerTest() override {
    InputController::SetRaycaster(nullptr);
    Input::Reset();
  }

  // Screen pixels in the upper half count as interface.
  static void UpperHalfIsUi() {
    InputController::SetRaycaster([](Vec2 screen) { return screen.y > 640; });
  }

  // The tag also serves as the object's name, and the box keeps its default size.
  BoxCollider2D* AddCollider(const std::string& tag, Vec3 position) {
    GameObject* go = engine.CreateGameObject(tag);
    go->tag = tag;
    go->transform().SetLocalPosition(position);
    return go->AddComponent<BoxCollider2D>();
  }

  InputController* input = nullptr;
  Recorded seen;
};

// The finger is lifted 30 pixels away in both cases, yet the first still clicks: a Moved phase
// rules out the click, not the position reported with Ended.
TEST_F(InputControllerTest, TouchClicksOnlyWhenItDidNotMove) {
  struct Case {
    bool moves;
    size_t clicks;
  } cases[] = {{false, 1}, {true, 0}};
  for (const Case& c : cases) {
    seen = {};
    Input::SetTouch(0, {100, 100}, TouchPhase::Began);
    Frame();
    if (c.moves) {
      Input::SetTouch(0, {130, 90}, TouchPhase::Moved);
      Frame();
    }
    Input::SetTouch(0, {130, 90}, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(seen.clicks.size(), c.clicks) << "moves " << c.moves;
    EXPECT_EQ(seen.downs, 1);
    EXPECT_EQ(seen.ups, 1);
    EXPECT_FALSE(input->isMouseMoved);
  }
}

// Touch drags are raw pixels, 130 - 100 = 30 and 100 - 1000 = -900, with no scaling by dots per
// inch. The interface flag comes from the start at y 1000, although the finger ends at y 100.
TEST_F(InputControllerTest, TouchDragReportsPixelMovementAndWhereItBegan) {
  UpperHalfIsUi();
  Input::SetTouch(0, {100, 1000}, TouchPhase::Began);
  Frame();
  Input::SetTouch(0, {130, 100}, TouchPhase::Moved);
  Frame();
  Input::SetTouch(0, {130, 100}, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(seen.drags.size(), 1u);
  ExpectNear(seen.drags[0], {30, -900, 0});
  EXPECT_EQ(seen.dragsOverUi, std::vector<bool>{true});
  EXPECT_TRUE(seen.clicks.empty());
}

TEST_F(InputControllerTest, TouchClickReportsWhetherItBeganOverTheInterface) {
  UpperHalfIsUi();
  for (float y : {1000.f, 100.f}) {
    Input::SetTouch(0, {100, y}, TouchPhase::Began);
    Frame();
    Input::SetTouch(0, {100, y}, TouchPhase::Ended);
    Frame();
  }
  EXPECT_EQ(seen.clicks, (std::vector<bool>{true, false}));
}

TEST_F(InputControllerTest, TwoFingersPanUnlessTheDistanceChangeIsLarge) {
  // At 160 dots per inch |d| x dpi = spread x 2.56, so the line lies at a spread of 1.95 pixels.
  struct Case {
    float spread;
    bool isZoom;
  } cases[] = {{0, false}, {1, false}, {1.9f, false}, {2.1f, true}, {20, true}, {-20, true}};
  int finger = 0;
  for (const Case& c : cases) {
    seen = {};
    // Each case takes two new finger ids, so its touches cannot be mistaken for those of the case
    // before.
    int a = finger++, b = finger++;
    Input::SetTouch(a, {100, 100}, TouchPhase::Began);
    Input::SetTouch(b, {300, 100}, TouchPhase::Began);
    Frame();
    // A pan or zoom needs the previous frame's state to compare with, and the first frame has
    // none.
    EXPECT_TRUE(seen.zooms.empty() && seen.twoButtonDrags.empty()) << "nothing in the first frame";
    Input::SetTouch(a, {110, 100}, TouchPhase::Moved);
    // The fingers start 200 pixels apart and end 200 + spread apart, while both travel at least
    // part of the way together.
    Input::SetTouch(b, {310 + c.spread, 100}, TouchPhase::Moved);
    Frame();
    if (c.isZoom) {
      ASSERT_EQ(seen.zooms.size(), 1u) << "spread " << c.spread;
      // A spread of 20 gives 20 x 0.16 x 0.1 = 0.32, and -20 gives the same with a minus sign.
      EXPECT_NEAR(seen.zooms[0], c.spread * 0.16f * 0.1f, 1e-5f);
      EXPECT_TRUE(seen.twoButtonDrags.empty());
    } else {
      ASSERT_EQ(seen.twoButtonDrags.size(), 1u) << "spread " << c.spread;
      // The pan is the first finger's 10 pixels with the sign reversed. It stays -10 at spreads 1
      // and 1.9, where the second finger travels farther.
      ExpectNear(seen.twoButtonDrags[0], {-10, 0, 0});
      EXPECT_TRUE(seen.zooms.empty());
    }
    // The stored distance is scaled too: at spread 20 it is 220 x 0.16 = 35.2. It is updated after
    // pans as well as zooms.
    EXPECT_NEAR(input->distanceTouchesPrev, (200 + c.spread) * 0.16f, 1e-4f);
    EXPECT_EQ(input->zoomPreviousDistance, input->distanceTouchesPrev);
    Input::SetTouch(a, {110, 100}, TouchPhase::Ended);
    Input::SetTouch(b, {310, 100}, TouchPhase::Ended);
    Frame();
    // One more frame without touches separates this gesture from the next.
    Frame();
  }
}

TEST_F(InputControllerTest, MouseClicksOnlyWhenItDidNotMoveWhilePressed) {
  struct Case {
    Vec3 releasedAt;
    size_t clicks;
  } cases[] = {{{200, 200, 0}, 1}, {{230, 180, 0}, 0}};
  for (const Case& c : cases) {
    seen = {};
    Input::SetMousePosition({200, 200, 0});
    // The cursor is brought into position before the press, so the move there is not part of the
    // gesture.
    Frame();
    Input::SetMouseButton(0, true);
    Frame();
    EXPECT_TRUE(input->isMousePressed0);
    Input::SetMousePosition(c.releasedAt);
    Frame();
    Input::SetMouseButton(0, false);
    Frame();
    EXPECT_EQ(seen.clicks.size(), c.clicks);
    EXPECT_EQ(seen.downs, 1);
    EXPECT_EQ(seen.ups, 1);
    EXPECT_FALSE(input->isMousePressed0);
    EXPECT_FALSE(input->isMouseMoved);
  }
}

// The cursor jumps to its place in the same frame as the press. Movement counts from the frame
// after it, so the release is still a click.
TEST_F(InputControllerTest, MovementInTheFrameOfThePressIsNoDrag) {
  Input::SetMousePosition({300, 300, 0});
  Input::SetMouseButton(0, true);
  Frame();
  Input::SetMouseButton(0, false);
  Frame();
  EXPECT_EQ(seen.clicks, std::vector<bool>{false});
  EXPECT_TRUE(seen.drags.empty());
}

// The factor is dots per inch divided by 100: at 200 a move of (10, -5) becomes (20, -10). Touch
// drags are not scaled this way.
TEST_F(InputControllerTest, MouseDragIsScaledByDotsPerInch) {
  Input::SetScreen(720, 1280, 200);
  Input::SetMousePosition({200, 200, 0});
  Frame();
  Input::SetMouseButton(0, true);
  Frame();
  Input::SetMousePosition({210, 195, 0});
  Frame();
  ASSERT_EQ(seen.drags.size(), 1u);
  ExpectNear(seen.drags[0], {20, -10, 0});
  EXPECT_EQ(seen.dragsOverUi, std::vector<bool>{false});
  EXPECT_TRUE(seen.twoButtonDrags.empty());
}

TEST_F(InputControllerTest, SecondaryButtonDragsWithTwoButtonsOutsideTheInterface) {
  UpperHalfIsUi();
  Input::SetMouseButton(1, true);
  for (Vec3 at : {Vec3{100, 100, 0}, Vec3{100, 1000, 0}, Vec3{110, 1000, 0}}) {
    Input::SetMousePosition(at);
    Frame();
  }
  EXPECT_EQ(seen.twoButtonDrags.size(), 1u);  // the move into the interface is not reported
  Input::SetMouseButton(0, true);
  Frame();
  Input::SetMousePosition({120, 1000, 0});
  Frame();
  ASSERT_EQ(seen.twoButtonDrags.size(), 2u);  // with both buttons the interface does not matter
  // At 160 dots per inch the 10 pixels from 110 to 120 become 16. With both buttons held the move
  // goes to the two-button event and not to the ordinary drag.
  ExpectNear(seen.twoButtonDrags[1], {16, 0, 0});
  EXPECT_TRUE(seen.drags.empty());
}

TEST_F(InputControllerTest, ScrollWheelZooms) {
  Input::AddScroll({0, 0.5f});
  Frame();
  // A second frame shows that one scroll is reported once, not repeated.
  Frame();
  EXPECT_EQ(seen.zooms, std::vector<float>{0.5f});
}

TEST_F(InputControllerTest, PointerIsTheFirstTouchOrTheMouseInWorldSpace) {
  AddCollider("Place", {1, 2, 0});
  AddCollider("Item", {-2, -2, 0});
  Camera* camera = Camera::main();
  Vec3 placeOnScreen = camera->WorldToScreenPoint({1, 2, 0});
  Input::SetMousePosition(placeOnScreen);
  Frame();
  ExpectNear(input->position(), {1, 2, 0});
  ASSERT_EQ(input->GetClickRaycast().size(), 1u);
  EXPECT_EQ(input->GetClickRaycast()[0].collider->gameObject()->tag, "Place");

  // The mouse still rests on the place, so finding the item shows that a touch takes precedence.
  Input::SetTouch(0, camera->WorldToScreenPoint({-2, -2, 0}).xy(), TouchPhase::Began);
  Frame();
  ExpectNear(input->position(), {-2, -2, 0});
  ASSERT_EQ(input->GetClickRaycast().size(), 1u);
  EXPECT_EQ(input->GetClickRaycast()[0].collider->gameObject()->tag, "Item");
}

// The three checks differ in what they are given: a screen pixel, a world point, or nothing, in
// which case the current mouse position is used. The point (1.2, 2.3) lies inside the box around
// (1, 2), and (3, 2) lies outside.
TEST_F(InputControllerTest, TagChecksLookUnderScreenMouseAndWorldPoints) {
  AddCollider("Place", {1, 2, 0});
  Vec3 placeOnScreen = Camera::main()->WorldToScreenPoint({1, 2, 0});
  EXPECT_TRUE(input->CheckPointOnTag("Place", placeOnScreen));
  EXPECT_FALSE(input->CheckPointOnTag("Item", placeOnScreen));
  EXPECT_TRUE(input->CheckWorldPosOnTag("Place", {1.2f, 2.3f, 0}));
  EXPECT_FALSE(input->CheckWorldPosOnTag("Place", {3, 2, 0}));
  EXPECT_FALSE(input->CheckMouseOnTag("Place"));
  Input::SetMousePosition(placeOnScreen);
  Frame();
  EXPECT_TRUE(input->CheckMouseOnTag("Place"));
}

// Without a raycaster the answer is no everywhere. Once it is installed the answer changes without
// another frame, so it is asked for at each call. CheckUI takes a world point; y 3 is above the
// camera's centre and lands in the upper half.
TEST_F(InputControllerTest, InterfaceChecksNeedTheInstalledRaycaster) {
  Input::SetMousePosition({100, 1000, 0});
  Frame();
  EXPECT_FALSE(input->isOverlapUI());
  EXPECT_FALSE(input->CheckUI({0, 3, 0}));
  UpperHalfIsUi();
  EXPECT_TRUE(input->isOverlapUI());
  EXPECT_TRUE(input->CheckUI({0, 3, 0}));
  EXPECT_FALSE(input->CheckUI({0, -3, 0}));
}

// The default step is 0.5. From (0, 0) towards (-3, 4) the length is 5 and the unit vector (-0.6,
// 0.8), so a step of 10 gives (-6, 8), beyond the target. Equal points have no direction and
// return the start.
TEST_F(InputControllerTest, LerpByDistanceStepsAlongTheUnitVector) {
  ExpectNear(InputController::LerpByDistance({1, 1}, {1, 11}), {1, 1.5f, 0});
  ExpectNear(InputController::LerpByDistance({0, 0}, {-3, 4}, 10), {-6, 8, 0});
  ExpectNear(InputController::LerpByDistance({2, 2}, {2, 2}, 3), {2, 2, 0});
}

}  // namespace
