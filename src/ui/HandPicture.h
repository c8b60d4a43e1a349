#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "ui/UiFactory.h"
#include "ui/UiPalette.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A hand that shows the player a gesture: its object's name, where it stands (from the middle of
// its parent's bottom edge, canvas units), and the name and text of the caption written on it.
struct HandPicture {
  std::string name;
  engine::Vec2 position;
  std::string captionName;
  std::string caption;
};

// The hand as the HUD and the tutorial's tips show it: a disc in the palette's hand colour with
// its caption in the dark text colour; the pointer goes through both.
engine::Image* BuildHandPicture(UiFactory& ui, const UiPalette& palette, engine::GameObject* parent,
                                const HandPicture& hand);
