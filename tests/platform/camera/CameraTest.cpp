/*
 * Checks an orthographic camera's conversions between screen, viewport and world space, and the
 * choice of the main camera. Each conversion test sets a screen size through Input, since the
 * view's width follows from the aspect ratio, and compares points within 0.001. Input is static
 * state shared between tests, so the fixture resets it before and after each one.
 */
#include "platform/camera/Camera.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
 protected:
  CameraTest() { Input::Reset(); }
  ~CameraTest() override { Input::Reset(); }

  static void Screen(int width, int height) {
    Input::SetScreen(width, height, 160);
    Input::BeginFrame();
  }

  Camera* AddCamera(const std::string& name, bool main = true) {
    GameObject* go = engine.CreateGameObject(name);
    if (main) go->tag = Camera::kMainCameraTag;
    return go->AddComponent<Camera>();
  }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// At 720 by 1280 the half width is 4 * 0.5625 = 2.25, so screen x = 0 maps to 2 - 2.25 = -0.25 and
// y = 0 to -1 - 4 = -5. The z of a screen point is the distance from the camera: 10 in front of z
// = -10 is world z = 0.
TEST_F(CameraTest, ScreenCornersFrameTheViewAtEachScreenSize) {
  struct Case {
    int width, height;
    float aspect;
  } cases[] = {{720, 1280, 0.5625f}, {1920, 1080, 1.7777778f}};
  Camera* camera = AddCamera("camera");
  camera->transform().SetLocalPosition({2, -1, -10});
  camera->orthographicSize = 4;
  for (const Case& c : cases) {
    Screen(c.width, c.height);
    float halfWidth = 4 * c.aspect;
    EXPECT_NEAR(camera->aspect(), c.aspect, 1e-5f);
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {2 - halfWidth, -5, 0});
    ExpectNear(camera->ScreenToWorldPoint({float(c.width), float(c.height), 0}),
               {2 + halfWidth, 3, -10});
    ExpectNear(camera->ScreenToWorldPoint({c.width / 2.f, c.height / 2.f, 0}), {2, -1, -10});
    ExpectNear(camera->WorldToScreenPoint({2 + halfWidth, -5, 0}), {float(c.width), 0, 10});
  }
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
  Camera* camera = AddCamera("camera");
  camera->transform().SetLocalPosition({0.5f, 3, -10});
  camera->orthographicSize = 6.5f;
  for (Vec2 screen : {Vec2{640, 480}, Vec2{1080, 2400}}) {
    Screen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{-3.25f, 7.5f, 1}, Vec3{12, -9, -2}}) {
      ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
      ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
    }
  }
}

TEST_F(CameraTest, ViewportCentreIsTheCameraPosition) {
  Screen(800, 600);
  Camera* camera = AddCamera("camera");
  camera->transform().SetLocalPosition({7, 8, -10});
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 10}), {7, 8, 0});
  // orthographicSize is left at its default of 5, so the top right corner is 5 above the centre
  // and 5 * 800 / 600, about 6.67, to its right.
  ExpectNear(camera->ViewportToWorldPoint({1, 1, 0}), {7 + 5 * 800.f / 600.f, 13, -10});
}

// The untagged camera is created first and still never chosen. Among tagged ones the earlier wins,
// and both a disabled component and an inactive object are passed over.
TEST_F(CameraTest, MainIsTheFirstActiveEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  AddCamera("untagged", false);
  Camera* first = AddCamera("first");
  Camera* second = AddCamera("second");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  engine.Destroy(first->gameObject());
  // Destruction takes effect at the end of a frame, so one has to run before main() is checked.
  Frame();
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
