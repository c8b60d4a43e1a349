/*
 * Builds interface objects in layers. Rect creates the object and copies the layout into it, Image
 * and Label add their component to such a rectangle, and Button is an Image with an optional Label
 * as its child. Each of these calls makes a new object under the given parent and returns the
 * component it added.
 */
#include "ui/UiFactory.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ButtonSound.h"

UiFactory::Layout UiFactory::At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  // Equal anchors make a point, so size is the element's own size. Anchor {1, 1} with position
  // {-10, -10} puts that corner of the element 10 units from the parent's on each axis.
  return {anchor, anchor, anchor, position, size};
}

UiFactory::Layout UiFactory::Fill(float inset) {
  // With the anchors at opposite corners, size is added to the parent's, so the inset is taken off
  // twice: Fill(10) gives -20, and a parent 200 wide leaves 180, centred by the pivot with 10 on
  // each side.
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

engine::Sprite UiFactory::Shape(engine::SpriteShape shape, engine::Color color) {
  return {"", shape, color};
}

engine::GameObject* UiFactory::Canvas(const std::string& name, int sortingOrder,
                                      engine::GameObject* parent) {
  engine::GameObject* object = _engine.CreateGameObject(name, parent);
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  object->AddComponent<engine::CanvasScaler>();
  return object;
}

engine::RectTransform* UiFactory::Rect(const std::string& name, engine::GameObject* parent,
                                       const Layout& layout) {
  auto* rect = _engine.CreateGameObject(name, parent)->AddComponent<engine::RectTransform>();
  rect->anchorMin = layout.anchorMin;
  rect->anchorMax = layout.anchorMax;
  rect->pivot = layout.pivot;
  rect->anchoredPosition = layout.position;
  rect->sizeDelta = layout.size;
  return rect;
}

engine::Image* UiFactory::Image(const std::string& name, engine::GameObject* parent,
                                const Layout& layout, engine::Sprite sprite) {
  auto* image = Rect(name, parent, layout)->gameObject()->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  return image;
}

engine::Text* UiFactory::Label(const std::string& name, engine::GameObject* parent,
                               const Layout& layout, const std::string& text, float fontSize,
                               engine::TextAnchor alignment) {
  auto* label = Rect(name, parent, layout)->gameObject()->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  // A caption covers its whole button, so it must not catch the presses meant for the image
  // beneath.
  label->raycastTarget = false;
  return label;
}

engine::Button* UiFactory::Button(const std::string& name, engine::GameObject* parent,
                                  const Layout& layout, engine::Sprite sprite,
                                  const std::string& caption, float fontSize) {
  // Made first, because its object is both the caption's parent and the holder of the Button
  // component.
  engine::Image* image = Image(name, parent, layout, std::move(sprite));
  if (!caption.empty()) Label("Caption", image->gameObject(), Fill(), caption, fontSize);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  image->gameObject()->AddComponent<ButtonSound>();
  return button;
}
