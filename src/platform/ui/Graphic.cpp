/*
 * Provides what graphics share: finding their rectangle, testing a screen point against it, and
 * multiplying colours.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

bool Graphic::Contains(Vec2 screen) const {
  const RectTransform* rect = rectTransform();
  // Without a RectTransform no point is ever contained.
  return rect && rect->screenRect().Contains(screen);
}

Color Graphic::Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
