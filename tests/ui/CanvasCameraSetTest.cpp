#include "ui/CanvasCameraSet.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "support/TestEngine.h"

namespace {

using Mode = engine::Canvas::RenderMode;

class CanvasCameraSetTest : public testing_support::EngineTest {
 protected:
  engine::Camera* MakeCamera(const char* name, bool main) {
    engine::GameObject* object = engine.CreateGameObject(name);
    if (main) object->tag = engine::Camera::kMainCameraTag;
    return object->AddComponent<engine::Camera>();
  }
  engine::Canvas* MakeCanvas(Mode mode, engine::Camera* camera = nullptr) {
    engine::GameObject* object = engine.CreateGameObject("Canvas");
    object->SetActive(false);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = mode;
    canvas->worldCamera = camera;
    object->AddComponent<CanvasCameraSet>();
    object->SetActive(true);
    return canvas;
  }
};

TEST_F(CanvasCameraSetTest, ACameraCanvasWithoutACameraGetsTheMainOne) {
  engine::Camera* main = MakeCamera("Main Camera", true);
  engine::Canvas* canvas = MakeCanvas(Mode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->worldCamera.get(), main);
  EXPECT_EQ(canvas->drawingCamera(), main);
}

TEST_F(CanvasCameraSetTest, AnOverlayAndACanvasWithItsOwnCameraKeepWhatTheyHave) {
  MakeCamera("Main Camera", true);
  engine::Camera* other = MakeCamera("Other", false);
  engine::Canvas* overlay = MakeCanvas(Mode::ScreenSpaceOverlay);
  EXPECT_FALSE(overlay->worldCamera);
  EXPECT_EQ(overlay->drawingCamera(), nullptr);
  EXPECT_EQ(MakeCanvas(Mode::ScreenSpaceCamera, other)->worldCamera.get(), other);
}

TEST_F(CanvasCameraSetTest, WithoutAMainCameraTheCanvasIsDrawnAsAnOverlay) {
  engine::Canvas* canvas = MakeCanvas(Mode::ScreenSpaceCamera);
  EXPECT_FALSE(canvas->worldCamera);
  EXPECT_EQ(canvas->drawingCamera(), nullptr);
}

}  // namespace
