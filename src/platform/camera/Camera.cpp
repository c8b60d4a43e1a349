/*
 * Converts between world, viewport and screen points using the object's position, orthographicSize
 * and Input's screen size, all read anew on each call. The screen conversions go through the
 * viewport ones, so the projection is written in one pair of methods. OnEnable and OnDisable
 * maintain a static list of cameras, which main() searches in order.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

// Enabled cameras in the order they were enabled, so main() need not walk the scene.
std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  Engine* current = Engine::Current();
  for (const auto& ref : Enabled()) {
    Camera* c = ref.get();
    // The list is shared by all engines and may hold references to cameras that are gone, so each
    // entry is checked again here.
    if (c && c->isActiveAndEnabled() && c->gameObject()->engine() == current &&
        c->gameObject()->tag == kMainCameraTag)
      return c;
  }
  return nullptr;
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const {
  // At least 1, so that aspect() and ScreenToWorldPoint do not divide by zero while the screen has
  // no size.
  return std::max(1, Input::screenWidth());
}

int Camera::pixelHeight() const {
  return std::max(1, Input::screenHeight());
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec3 eye = transform().position();
  float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
  // Maps 0..1 to -1..1 around the eye: with size 5 and aspect 2, viewport (1, 0.5) lies 10 units
  // right of the centre and level with it.
  return {eye.x + (viewport.x * 2 - 1) * halfWidth, eye.y + (viewport.y * 2 - 1) * halfHeight,
          eye.z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 eye = transform().position();
  float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
  // A view of no height would divide by zero, so every point counts as its centre.
  if (halfHeight == 0) return {0.5f, 0.5f, world.z - eye.z};
  return {((world.x - eye.x) / halfWidth + 1) / 2, ((world.y - eye.y) / halfHeight + 1) / 2,
          world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

void Camera::OnEnable() {
  auto& cameras = Enabled();
  // Enabling twice adds no second entry; a camera enabled again after OnDisable joins at the end,
  // behind the others.
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.emplace_back(this);
}

void Camera::OnDisable() {
  // Also sweeps out references whose camera no longer exists.
  std::erase_if(Enabled(), [&](const Ref<Camera>& r) { return !r || r == this; });
}

}  // namespace engine
