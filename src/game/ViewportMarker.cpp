/*
 * Moves the object to the world point under its viewport position, keeping its own z; without a
 * main camera it stays put.
 */
#include "game/ViewportMarker.h"

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"

void ViewportMarker::Place() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vec3 p = camera->ViewportToWorldPoint({viewport.x, viewport.y, 0});
  transform().SetPosition({p.x, p.y, transform().position().z});
}
