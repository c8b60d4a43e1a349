/*
 * Turns a viewport point into a world position through the main camera on enable and on each
 * update, after shifting its height clear of the shown panels.
 */
#include "game/ViewportMarker.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

void ViewportMarker::Place() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vec3 p = camera->ViewportToWorldPoint({viewport.x, ClearHeight(), 0});
  // Only x and y follow the camera; the object keeps its own z.
  transform().SetPosition({p.x, p.y, transform().position().z});
}

bool ViewportMarker::IsShown(const engine::RectTransform* panel) {
  return panel && panel->gameObject()->activeInHierarchy();
}

float ViewportMarker::ClearHeight() const {
  const auto screen = static_cast<float>(engine::Input::screenHeight());
  float y = viewport.y;
  if (screen <= 0) return y;
  for (const auto& panel : keepAbove)
    if (IsShown(panel.get())) {
      const engine::Rect r = panel->screenRect();
      // Pixels become a fraction of the screen: a panel at y 50 and 150 high on a 1000-pixel
      // screen lifts the marker to at least 0.2.
      y = std::max(y, (r.y + r.height) / screen);
    }
  // This runs second, so where the two limits conflict the keepBelow one wins.
  for (const auto& panel : keepBelow)
    if (IsShown(panel.get())) y = std::min(y, panel->screenRect().y / screen);
  return y;
}
