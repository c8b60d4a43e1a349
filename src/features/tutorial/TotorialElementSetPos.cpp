/*
 * Finds an active scene object by name and carries its world position through the main camera's
 * viewport into canvas units. The search starts at the scene roots and is repeated on each enable,
 * so it follows a target that has moved in between. Nothing is changed unless canvas, camera and
 * target are all present.
 */
#include "features/tutorial/TotorialElementSetPos.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// The first active object of that name, depth first in scene order.
engine::GameObject* FindActive(engine::GameObject& object, const std::string& name) {
  // An inactive object hides its whole subtree from the search.
  if (!object.activeSelf() || object.isDestroyed()) return nullptr;
  if (object.name == name) return &object;
  for (const auto& child : object.children())
    if (engine::GameObject* found = FindActive(*child, name)) return found;
  return nullptr;
}

engine::GameObject* FindActive(const std::string& name) {
  for (const auto& root : engine::Engine::Current()->roots())
    if (engine::GameObject* found = FindActive(*root, name)) return found;
  return nullptr;
}

}  // namespace

void TotorialElementSetPos::OnEnable() {
  auto* rect = GetComponent<engine::RectTransform>();
  engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  engine::GameObject* target = FindActive(_setToObject);
  if (!canvas || !camera || !target) return;
  const engine::Vec3 viewport = camera->WorldToViewportPoint(target->transform().position());
  const engine::Vec2 size = canvas->size();
  // With both anchors in the lower left corner, anchoredPosition counts from there. On a canvas of
  // 800 by 600, a viewport point of (0.5, 0.25) gives (400, 150) before the offset.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = engine::Vec2{viewport.x * size.x, viewport.y * size.y} + _offset;
}
