#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasScaler.h"

namespace engine {

Rect Canvas::pixelRect() {
  return {0, 0, static_cast<float>(Input::screenWidth()),
          static_cast<float>(Input::screenHeight())};
}

float Canvas::scaleFactor() const {
  const auto* scaler = GetComponent<CanvasScaler>();
  if (!scaler) return 1;
  Rect screen = pixelRect();
  float scale = scaler->ScaleFactorFor({screen.width, screen.height});
  return scale > 0 ? scale : 1;
}

Vec2 Canvas::size() const {
  Rect screen = pixelRect();
  return Vec2{screen.width, screen.height} / scaleFactor();
}

}  // namespace engine
