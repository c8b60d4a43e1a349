/*
 * Assembles the backdrop as one canvas with a single picture under the world's root, leaving the
 * camera to CanvasCameraSet and the covering size to BackgroundScaler.
 */
#include "ui/BackdropBuilder.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/BackdropPicture.h"
#include "ui/BackgroundScaler.h"
#include "ui/CanvasCameraSet.h"

engine::GameObject* BackdropBuilder::Build(engine::GameObject& worldRoot) {
  engine::GameObject* canvas = _ui.Canvas(kName, _settings.sortingOrder, &worldRoot);
  // Inactive while it is put together, so the components start working only once the render mode,
  // picture and aspect they read are set.
  canvas->SetActive(false);
  canvas->GetComponent<engine::Canvas>()->renderMode =
      engine::Canvas::RenderMode::ScreenSpaceCamera;
  canvas->AddComponent<CanvasCameraSet>();
  engine::Sprite sprite = UiFactory::Shape(engine::SpriteShape::Rect, {1, 1, 1, 1});
  sprite.name = kName;
  sprite.picture = std::make_shared<BackdropPicture>(_settings.top, _settings.bottom);
  engine::Image* image = _ui.Image("Picture", canvas, UiFactory::At({0.5f, 0.5f}, {}, {}), sprite);
  image->raycastTarget = false;
  image->spriteAspect = _settings.aspect;
  image->gameObject()->AddComponent<BackgroundScaler>();
  canvas->SetActive(true);
  return canvas;
}
