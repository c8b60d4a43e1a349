#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// Makes the interface's building blocks in code: canvases scaled for a 1920x1080 layout, and
// rectangles, images, labels and buttons placed by a UiFactory::Layout.
class UiFactory {
 public:
  // Where an element sits in its parent, in canvas units (see RectTransform).
  struct Layout {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{100, 100};
  };

  // A point of the parent (0..1 on each axis) that is also the element's pivot.
  static Layout At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
  // The whole parent, less `inset` on every side.
  static Layout Fill(float inset = 0);

  explicit UiFactory(engine::Engine& engine) : _engine(engine) {}

  // A screen-space canvas drawn by sortingOrder, scaled so that 1920x1080 units always fit.
  engine::GameObject* Canvas(const std::string& name, int sortingOrder,
                             engine::GameObject* parent = nullptr);
  engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent,
                              const Layout& layout);
  engine::Image* Image(const std::string& name, engine::GameObject* parent, const Layout& layout,
                       engine::Sprite sprite);
  // A label that lets the pointer through.
  engine::Text* Label(const std::string& name, engine::GameObject* parent, const Layout& layout,
                      const std::string& text, float fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A button drawn as `sprite` with a centred caption (none when empty); it clicks when pressed
  // (ButtonSound).
  engine::Button* Button(const std::string& name, engine::GameObject* parent, const Layout& layout,
                         engine::Sprite sprite, const std::string& caption, float fontSize);

  // A flat shape in a colour.
  static engine::Sprite Shape(engine::SpriteShape shape, engine::Color color);

 private:
  engine::Engine& _engine;
};
