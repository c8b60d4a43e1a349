/*
 * Advances the angle each frame; fmod keeps its size below 360, so 350 + 20 becomes 10.
 */
#include "ui/UIRotate.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void UIRotate::Update() {
  engine::Transform& t = transform();
  t.SetLocalRotation(std::fmod(t.localRotation() + speed * engine::Time::deltaTime(), 360.f));
}
