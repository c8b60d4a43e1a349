/*
 * Builds a disc with a caption as its child, so that moving or hiding the returned image's object
 * takes the caption along.
 */
#include "ui/HandPicture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kSize = 96;
constexpr float kFontSize = 30;

}  // namespace

engine::Image* BuildHandPicture(UiFactory& ui, const UiPalette& palette, engine::GameObject* parent,
                                const HandPicture& hand) {
  engine::Image* image = ui.Image(
      hand.name, parent, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, hand.position, {kSize, kSize}},
      UiFactory::Shape(engine::SpriteShape::Circle, palette.hand));
  // The hand may lie over the very button it points at, so it must not catch the press.
  image->raycastTarget = false;
  ui.Label(hand.captionName, image->gameObject(), UiFactory::Fill(), hand.caption, kFontSize)
      ->color = palette.darkText;
  return image;
}
