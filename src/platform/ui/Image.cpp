/*
 * Turns a sprite, its tint and its fill into one draw command. Describe() takes the rectangle from
 * drawRect(), which may fit it to the sprite's aspect, and filledRect() then cuts that result for
 * linear fills. A radial fill keeps the full rectangle and relies on the fill amount in the
 * command.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

Rect FitAspect(Rect rect, float aspect) {
  if (aspect <= 0 || rect.height <= 0) return rect;
  // In a 200x100 rect, aspect 1 gives width min(200, 100) = 100 and height 100, moved right by 50.
  float width = std::min(rect.width, rect.height * aspect);
  float height = width / aspect;
  return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

}  // namespace

void Image::SetFillAmount(float amount) {
  // NaN fails the comparison and becomes 0, as negative amounts do.
  _fillAmount = amount >= 0 ? std::min(amount, 1.f) : 0;
}

Rect Image::drawRect() const {
  const RectTransform* rect = rectTransform();
  if (!rect) return {};
  Rect r = rect->screenRect();
  return preserveAspect ? FitAspect(r, spriteAspect) : r;
}

Rect Image::filledRect() const {
  Rect r = drawRect();
  if (fillMethod == FillMethod::Horizontal) r.width *= _fillAmount;
  if (fillMethod == FillMethod::Vertical) r.height *= _fillAmount;
  return r;
}

bool Image::Describe(UIDrawCommand& command) const {
  command.kind = UIDrawCommand::Kind::Image;
  command.rect = drawRect();
  command.color = Multiply(color, sprite.color);
  command.shape = sprite.shape;
  command.spriteName = sprite.name;
  command.picture = sprite.picture;
  // A picture brings its own colours: only the tint and the sprite's alpha apply.
  if (sprite.picture) command.color = Multiply(color, {1, 1, 1, sprite.color.a});
  command.fillMethod = fillMethod;
  command.fillAmount = fillMethod == FillMethod::None ? 1 : _fillAmount;
  command.fillRect = filledRect();
  bool empty = fillMethod != FillMethod::None && _fillAmount <= 0;
  return (sprite.shape != SpriteShape::None || sprite.picture) && !empty;
}

}  // namespace engine
