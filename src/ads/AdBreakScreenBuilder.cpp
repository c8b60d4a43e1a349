/*
 * Assembles the ad-break screen as a small object tree: a root with the screen component, a panel
 * with the canvas, and in it a backdrop and a counter with its text. The root is kept inactive
 * until the settings and the references to the panel, counter and text are in place, and only then
 * switched on. The panel itself is left inactive.
 */
#include "ads/AdBreakScreenBuilder.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace AdNetworks {

namespace {

// A rectangle under parent: the whole parent, or a centred square of `side` units.
engine::GameObject* RectObject(const std::string& name, engine::GameObject* parent,
                               float side = 0) {
  engine::GameObject* object = engine::Engine::Current()->CreateGameObject(name, parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  if (side > 0) {
    rect->sizeDelta = {side, side};
  } else {
    // Anchors at opposite corners with a zero sizeDelta make the rectangle follow its parent's
    // size; a side of 0 or less takes this branch.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
  }
  return object;
}

engine::Image* ImageIn(engine::GameObject* object, engine::SpriteShape shape, engine::Color color) {
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = {"", shape, color};
  return image;
}

}  // namespace

LoadingScreenPopup* AdBreakScreenBuilder::Build(const AdBreakScreenSettings& settings) {
  const AdBreakScreenLook& look = settings.look;
  engine::GameObject* root = engine::Engine::Current()->CreateGameObject("LoadingScreenPopup");
  root->SetActive(false);
  auto* screen = root->AddComponent<LoadingScreenPopup>();
  // Assigns only the settings base of the component, leaving its other members as they were
  // constructed.
  static_cast<LoadingScreenPopupSettings&>(*screen) = settings.screen;

  engine::GameObject* panel = engine::Engine::Current()->CreateGameObject("Panel", root);
  panel->SetActive(false);
  panel->AddComponent<engine::Canvas>()->sortingOrder = look.sortingOrder;
  panel->AddComponent<engine::CanvasScaler>();
  ImageIn(RectObject("Backdrop", panel), engine::SpriteShape::Rect, look.backdrop);

  engine::GameObject* counter = RectObject("CounterPanel", panel, look.counterSize);
  // The counter and its text do not catch taps, so those in the middle pass through to the
  // backdrop behind.
  ImageIn(counter, engine::SpriteShape::Circle, look.counter)->raycastTarget = false;
  auto* text = RectObject("TextCountdown", counter)->AddComponent<engine::Text>();
  text->fontSize = look.fontSize;
  text->color = look.text;
  text->raycastTarget = false;

  screen->_panel = panel;
  screen->_counterPanel = counter;
  screen->_textCountdown = text;
  root->SetActive(true);
  return screen;
}

}  // namespace AdNetworks
