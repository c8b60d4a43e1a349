#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace AdNetworks {

// Builds overlay windows from nothing: a canvas above the game, rectangles sized in screen
// pixels, and a window with a dark backdrop and a centred message that nothing closes.
class UIHelper : public engine::Component {
 public:
  static constexpr int kSortingOrder = 90;
  static constexpr int kWindowWidth = 500;
  static constexpr int kWindowHeight = 300;
  static constexpr float kMessageFontSize = 40;
  static constexpr float kBackdropAlpha = 0.75f;

  UIHelper() = default;
  UIHelper(const UIHelper& other) : engine::Component(other) {}

  // The overlay canvas; returns its object.
  engine::GameObject* ShowUnhideableWindow(const std::string& message);
  static engine::GameObject* CreateCanvas();
  // A centred rectangle of w x h pixels under parent; -1 x -1 is the whole screen.
  static engine::RectTransform* CreateRect(engine::GameObject* parent, int w, int h);
  // A plain opaque white sprite, made once.
  const engine::Sprite& spriteZero();

 private:
  std::optional<engine::Sprite> _sprZero;
};

}  // namespace AdNetworks
