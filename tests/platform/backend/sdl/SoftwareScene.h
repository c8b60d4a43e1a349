#pragma once

#include <SDL.h>

#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SoftwareCanvas.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace testing_support {

// A scene drawn by SdlRenderer2D onto a 200x100 software canvas, its main camera looking at the
// origin with 5 units above and below (10 pixels a unit) over a blue background.
class SoftwareSceneTest : public EngineTest {
 protected:
  SoftwareSceneTest() : renderer(canvas.renderer(), canvas.font()) {
    Screen(200, 100);
    engine::GameObject* eye = engine.CreateGameObject("camera");
    eye->tag = engine::Camera::kMainCameraTag;
    eye->transform().SetLocalPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
  }
  ~SoftwareSceneTest() override { engine::Input::Reset(); }

  static void Screen(int width, int height) {
    engine::Input::SetScreen(width, height, 96);
    engine::Input::BeginFrame();
  }

  engine::SpriteRenderer* AddSprite(engine::SpriteShape shape, engine::Color color,
                                    engine::Vec2 position, engine::Vec2 size,
                                    engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine.CreateGameObject("sprite", parent);
    go->transform().SetLocalPosition({position.x, position.y, 0});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite.shape = shape;
    sprite->sprite.color = color;
    sprite->size = size;
    return sprite;
  }

  // The colour at a pixel of the last frame (bottom-left origin).
  SDL_Color Pixel(int x, int y) {
    engine::SdlSurfacePtr frame = renderer.ReadFrame();
    return frame ? PixelAt(frame.get(), x, y) : SDL_Color{};
  }

  SoftwareCanvas canvas{200, 100};
  engine::SdlRenderer2D renderer;
  engine::Camera* camera = nullptr;
};

}  // namespace testing_support
