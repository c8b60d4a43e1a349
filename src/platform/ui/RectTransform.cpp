/*
 * Works out where an element lies on screen by climbing to the nearest canvas and then applying
 * anchors, size, pivot and scale level by level on the way back. Place starts the climb,
 * PlaceInside recurses through the parents and PlaceIn does the arithmetic for one level. The
 * setters only change anchoredPosition and sizeDelta, so the next query already reflects them.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// A zero divisor gives 0 instead of infinity or NaN, so an element scaled to 0 reports size 0 and
// SetPivotScreenPosition leaves it in place when its parent's unit is 0.
float Divide(float value, float by) {
  return by != 0 ? value / by : 0;
}

Vec2 Divide(Vec2 value, Vec2 by) {
  return {Divide(value.x, by.x), Divide(value.y, by.y)};
}

}  // namespace

RectTransform::Placement RectTransform::PlaceOnCanvas(const Canvas& canvas) {
  float scale = canvas.scaleFactor();
  return {Canvas::pixelRect(), {scale, scale}, {scale, scale}, Canvas::pixelRect().center()};
}

RectTransform::Placement RectTransform::PlaceOnScreen() {
  return {Canvas::pixelRect(), {1, 1}, {1, 1}, Canvas::pixelRect().center()};
}

RectTransform::Placement RectTransform::PlaceInside(const GameObject* parent) {
  for (const GameObject* o = parent; o; o = o->parent()) {
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    o->ForEachComponentAs<Canvas, RectTransform>([&](const Canvas* c, const RectTransform* r) {
      if (!canvas) canvas = c;
      if (!rect) rect = r;
    });
    // The canvas is tested first: a RectTransform on the same object as a Canvas has no influence
    // on the elements below it.
    if (canvas) return PlaceOnCanvas(*canvas);
    // Objects with neither component are passed over by the loop, and their transform scale is not
    // applied.
    if (rect) return rect->PlaceIn(PlaceInside(o->parent()));
  }
  return PlaceOnScreen();
}

RectTransform::Placement RectTransform::Place() const {
  if (const auto* canvas = GetComponent<Canvas>()) return PlaceOnCanvas(*canvas);
  return PlaceIn(PlaceInside(gameObject()->parent()));
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
  const Rect& p = parent.rect;
  const Vec2 k = parent.unit;
  Vec2 areaMin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
  Vec2 area{p.width * (anchorMax.x - anchorMin.x), p.height * (anchorMax.y - anchorMin.y)};
  // With a parent 1000 pixels wide at x = 0, unit 2, both anchors and the pivot at 0.5,
  // anchoredPosition.x 10 and sizeDelta.x 100, the pivot lands at 500 + 10 * 2 = 520. The width is
  // 200 and the left edge 420; at scale 2 the width is 400 and the left edge 320, with the pivot
  // still at 520.
  Vec2 pivotPoint{areaMin.x + area.x * pivot.x + anchoredPosition.x * k.x,
                  areaMin.y + area.y * pivot.y + anchoredPosition.y * k.y};
  Vec3 scale = transform().localScale();
  float width = (area.x + sizeDelta.x * k.x) * scale.x;
  float height = (area.y + sizeDelta.y * k.y) * scale.y;
  Rect rect{pivotPoint.x - width * pivot.x, pivotPoint.y - height * pivot.y, width, height};
  // Children inherit the unit with this object's scale in it, while parentUnit stays unscaled
  // because anchoredPosition and sizeDelta are measured in it.
  return {rect, {k.x * scale.x, k.y * scale.y}, k, pivotPoint};
}

Rect RectTransform::screenRect() const {
  return Place().rect;
}

Vec2 RectTransform::pixelsPerUnit() const {
  return Place().unit;
}

Vec2 RectTransform::size() const {
  Placement placement = Place();
  Vec3 scale = transform().localScale();
  // Undoes the steps of PlaceIn in reverse, scale first and then the parent's unit, so the result
  // includes the area stretched between the anchors as well as sizeDelta.
  Vec2 pixels{Divide(placement.rect.width, scale.x), Divide(placement.rect.height, scale.y)};
  return Divide(pixels, placement.parentUnit);
}

Vec2 RectTransform::pivotScreenPosition() const {
  return Place().pivotPoint;
}

void RectTransform::SetPivotScreenPosition(Vec2 screen) {
  Placement placement = Place();
  anchoredPosition = anchoredPosition + Divide(screen - placement.pivotPoint, placement.parentUnit);
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
  Vec2 move = offset - offsetMin();
  // Example with pivot 0.5, sizeDelta 100 and anchoredPosition 0: moving the lower corner from -50
  // to -30 gives move 20, size 80 and position 10, so the upper corner stays at 10 + 40 = 50.
  sizeDelta = sizeDelta - move;
  anchoredPosition = anchoredPosition + Vec2{move.x * (1 - pivot.x), move.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Vec2 move = offset - offsetMax();
  sizeDelta = sizeDelta + move;
  anchoredPosition = anchoredPosition + Vec2{move.x * pivot.x, move.y * pivot.y};
}

Canvas* RectTransform::canvas() const {
  return gameObject()->GetComponentInParent<Canvas>();
}

}  // namespace engine
