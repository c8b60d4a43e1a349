#include "ui/BackdropBuilder.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIEventSystem.h"
#include "support/TestEngine.h"
#include "ui/BackdropPicture.h"

namespace {

void ExpectColorNear(engine::Color actual, engine::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f);
  EXPECT_NEAR(actual.g, expected.g, 0.02f);
  EXPECT_NEAR(actual.b, expected.b, 0.02f);
  EXPECT_NEAR(actual.a, expected.a, 0.02f);
}

// A world's root with its backdrop, built after the main camera as the game builds it.
class BackdropBuilderTest : public testing_support::EngineTest {
 protected:
  BackdropBuilderTest() {
    engine.SetInputPhase(&engine::Input::BeginFrame);
    engine::Input::SetScreen(1920, 1080, 96);
    engine.Step(0);
    engine::GameObject* cameraObject = engine.CreateGameObject("Main Camera");
    cameraObject->tag = engine::Camera::kMainCameraTag;
    camera = cameraObject->AddComponent<engine::Camera>();
    world = engine.CreateGameObject("World1");
    backdrop = BackdropBuilder(engine, settings).Build(*world);
    Frame();
  }

  ~BackdropBuilderTest() override { engine::Input::Reset(); }

  BackdropSettings settings;
  engine::Camera* camera = nullptr;
  engine::GameObject* world = nullptr;
  engine::GameObject* backdrop = nullptr;
};

TEST_F(BackdropBuilderTest, IsDrawnBehindTheWorldCoveringTheScreen) {
  EXPECT_EQ(backdrop->GetComponent<engine::Canvas>()->drawingCamera(), camera);
  EXPECT_TRUE(engine::UIDrawList::Build().empty());
  const auto behind = engine::UIDrawList::Build(camera);
  ASSERT_EQ(behind.size(), 1u);
  EXPECT_NE(behind[0].picture, nullptr);
  EXPECT_LE(behind[0].rect.x, 0);
  EXPECT_GE(behind[0].rect.x + behind[0].rect.width, 1920);
  EXPECT_LE(behind[0].rect.y, 0);
  EXPECT_GE(behind[0].rect.y + behind[0].rect.height, 1080);
}

TEST_F(BackdropBuilderTest, LetsEveryTapThroughToTheField) {
  for (engine::Vec2 at : {engine::Vec2{960, 540}, engine::Vec2{5, 5}, engine::Vec2{1915, 1075}})
    EXPECT_FALSE(engine::UIEventSystem::IsPointerOverUI(at));
}

TEST_F(BackdropBuilderTest, ShowsOnlyWithItsWorld) {
  world->SetActive(false);
  EXPECT_TRUE(engine::UIDrawList::Build(camera).empty());
  world->SetActive(true);
  EXPECT_EQ(engine::UIDrawList::Build(camera).size(), 1u);
}

TEST(BackdropPictureTest, PaintsAGradientFromTopToBottom) {
  const engine::Color top{0.2f, 0.4f, 0.8f, 1}, bottom{0.05f, 0.1f, 0.1f, 1};
  engine::PaintCanvas canvas(8, 64);
  BackdropPicture(top, bottom).Paint(canvas);
  ExpectColorNear(canvas.At(3, 0), top);
  ExpectColorNear(canvas.At(3, 63), bottom);
  const engine::Color middle = canvas.At(7, 32);
  EXPECT_GT(middle.b, bottom.b + 0.2f);
  EXPECT_LT(middle.b, top.b - 0.2f);
  EXPECT_NE(BackdropPicture(top, bottom).key(), BackdropPicture(bottom, top).key());
}

}  // namespace
