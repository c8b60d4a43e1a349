/*
 * Fits a rectangle to the result of SafeZoneLayout. Align stores the measurements it used, and
 * Update measures again each frame and realigns only when they differ. Awake must find the
 * rectangle and its canvas first, as Align does nothing without them.
 */
#include "ui/SafeZoneMover.h"

#include "kit/Coroutines.h"
#include "platform/input/Input.h"

namespace {

bool SameScreen(const SafeZoneScreen& a, const SafeZoneScreen& b) {
  const engine::Rect& x = a.safeArea;
  const engine::Rect& y = b.safeArea;
  return a.screen == b.screen && a.canvas == b.canvas && a.orientation == b.orientation &&
         x.x == y.x && x.y == y.y && x.width == y.width && x.height == y.height;
}

}  // namespace

void SafeZoneMover::Awake() {
  r = GetComponent<engine::RectTransform>();
  canv = r ? r->canvas() : nullptr;
}

void SafeZoneMover::Start() {
  Align();
  // The weak reference lets a delayed call do nothing if the object is gone by then.
  for (float delay : kLateAligns)
    Coroutines::ActionDelayed(
        [self = engine::Ref<SafeZoneMover>(this)] {
          if (self) self->Align();
        },
        delay);
}

void SafeZoneMover::Update() {
  if (!SameScreen(Measure(), _aligned)) Align();
}

SafeZoneScreen SafeZoneMover::Measure() const {
  return {{static_cast<float>(engine::Input::screenWidth()),
           static_cast<float>(engine::Input::screenHeight())},
          engine::Input::safeArea(),
          canv ? canv->size() : engine::Vec2{},
          engine::Input::orientation()};
}

void SafeZoneMover::Align() {
  if (!r || !canv) return;
  _aligned = Measure();
  const SafeZoneRect zone = SafeZoneLayout(_aligned);
  // Anchors and pivot at the parent's lower-left corner let the zone's position and size be
  // assigned directly.
  r->anchorMin = {0, 0};
  r->anchorMax = {0, 0};
  r->pivot = {0, 0};
  r->anchoredPosition = zone.position;
  r->sizeDelta = zone.size;
}

void SafeZoneMover::SetOffset(float offset) {
  if (!r) return;
  // Only the difference is applied: going from 20 to 50 lowers y by 30, and 0 restores it.
  r->anchoredPosition.y += currOffset - offset;
  currOffset = offset;
}
