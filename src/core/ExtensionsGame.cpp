/*
 * Each setter reads the position and writes it back with z replaced, in world or local space.
 */
#include "core/ExtensionsGame.h"

void ExtensionsGame::SetZ(engine::Transform& transform, float z) {
  engine::Vec3 p = transform.position();
  transform.SetPosition({p.x, p.y, z});
}

void ExtensionsGame::SetZLocal(engine::Transform& transform, float z) {
  engine::Vec3 p = transform.localPosition();
  transform.SetLocalPosition({p.x, p.y, z});
}
