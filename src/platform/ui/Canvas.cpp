/*
 * Keeps one list of canvases, updated as they are enabled and disabled, and measures a canvas in
 * its own units. Enabled() narrows that list to active canvases of the current engine. size()
 * divides the screen's pixels by scaleFactor(), which asks the CanvasScaler found through a cached
 * lookup.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasScaler.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

std::vector<Canvas*> Canvas::Enabled() {
  std::vector<Canvas*> out;
  Engine* current = Engine::Current();
  for (const auto& ref : Registry())
    if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && c->gameObject()->engine() == current)
      out.push_back(c);
  return out;
}

void Canvas::OnEnable() {
  auto& canvases = Registry();
  if (std::find(canvases.begin(), canvases.end(), this) == canvases.end())
    canvases.emplace_back(this);
}

void Canvas::OnDisable() {
  // Empty refs are dropped in the same pass, so the list does not gather them.
  std::erase_if(Registry(), [&](const Ref<Canvas>& r) { return !r || r == this; });
}

Camera* Canvas::drawingCamera() const {
  return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

Rect Canvas::pixelRect() {
  return {0, 0, static_cast<float>(Input::screenWidth()),
          static_cast<float>(Input::screenHeight())};
}

const CanvasScaler* Canvas::scaler() const {
  const Engine* engine = gameObject()->engine();
  const uint64_t changes = engine ? engine->interfaceChanges() : 0;
  // _scalerFor starts empty, so the first call looks up even at a count of 0; a null result is
  // cached too.
  if (_scalerFor != changes) {
    _scaler = GetComponent<CanvasScaler>();
    _scalerFor = changes;
  }
  return _scaler;
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = this->scaler();
  if (!scaler) return 1;
  Rect screen = pixelRect();
  float scale = scaler->ScaleFactorFor({screen.width, screen.height});
  // size() divides by this, so a zero, negative or NaN scale falls back to 1.
  return scale > 0 ? scale : 1;
}

Vec2 Canvas::size() const {
  Rect screen = pixelRect();
  return Vec2{screen.width, screen.height} / scaleFactor();
}

}  // namespace engine
