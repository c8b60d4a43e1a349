/*
 * Assembles overlay windows out of engine objects: CreateCanvas makes the root, CreateRect hangs
 * sized rectangles under a parent, and ShowUnhideableWindow combines them into a backdrop, a box
 * and a text. The canvas is the parent of the whole window, so the object returned to the caller
 * reaches all of it.
 */
#include "ads/UIHelper.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace AdNetworks {

namespace {

// The main camera's size in pixels; the screen's when there is no main camera.
engine::Vec2 CameraPixels() {
  if (const engine::Camera* camera = engine::Camera::main())
    return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
  const engine::Rect screen = engine::Canvas::pixelRect();
  return {screen.width, screen.height};
}

}  // namespace

engine::GameObject* UIHelper::CreateCanvas() {
  engine::GameObject* object = engine::Engine::Current()->CreateGameObject("Canvas");
  object->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Read once, at creation, from the same source as the full-screen rectangle, which keeps the two
  // in one scale.
  scaler->referenceResolution = CameraPixels();
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  scaler->matchWidthOrHeight = 0;
  return object;
}

engine::RectTransform* UIHelper::CreateRect(engine::GameObject* parent, int w, int h) {
  engine::GameObject* object = engine::Engine::Current()->CreateGameObject("Rect", parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // Only the pair -1, -1 asks for the full size; with a single -1 both numbers are used as given.
  rect->sizeDelta = w == -1 && h == -1 ? CameraPixels()
                                       : engine::Vec2{static_cast<float>(w), static_cast<float>(h)};
  rect->anchoredPosition = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  return rect;
}

const engine::Sprite& UIHelper::spriteZero() {
  // Made on first use and kept in this object, so the returned reference is valid only as long as
  // the helper lives.
  if (!_sprZero) _sprZero = engine::Sprite{"zero", engine::SpriteShape::Rect, {1, 1, 1, 1}};
  return *_sprZero;
}

engine::GameObject* UIHelper::ShowUnhideableWindow(const std::string& message) {
  engine::GameObject* canvas = CreateCanvas();
  auto* backdrop = CreateRect(canvas, -1, -1)->gameObject()->AddComponent<engine::Image>();
  backdrop->sprite = spriteZero();
  backdrop->color = {0, 0, 0, kBackdropAlpha};
  engine::GameObject* box = CreateRect(canvas, kWindowWidth, kWindowHeight)->gameObject();
  box->AddComponent<engine::Image>();
  // The text is a child of the box and has its size, so the message is centred within the window.
  auto* text =
      CreateRect(box, kWindowWidth, kWindowHeight)->gameObject()->AddComponent<engine::Text>();
  text->fontSize = kMessageFontSize;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = {0, 0, 0, 1};
  text->text = message;
  return canvas;
}

}  // namespace AdNetworks
