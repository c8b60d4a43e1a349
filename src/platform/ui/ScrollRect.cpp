/*
 * Scrolls by moving the content's pivot on screen and then correcting the result. Dragging, the
 * wheel and the normalized setter all go through ScrollBy, which ends in Clamp, and LateUpdate
 * clamps again. No scroll offset is stored: the position is read back from the two screen
 * rectangles.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

float Top(const Rect& r) {
  return r.y + r.height;
}

// How far the content must move up so that it leaves no gap in the viewport.
float Correction(const Rect& content, const Rect& view) {
  // Content that fits, or whose top has sunk below the viewport's top, is aligned at the top.
  if (content.height <= view.height || Top(content) < Top(view)) return Top(view) - Top(content);
  // Example: a viewport from 0 to 100 and content 300 high at y 20 give -20, which closes the gap
  // at the bottom.
  if (content.y > view.y) return view.y - content.y;
  return 0;
}

}  // namespace

RectTransform* ScrollRect::content() const {
  GameObject* content = gameObject()->Find(contentPath);
  return content ? content->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::viewport() const {
  return GetComponent<RectTransform>();
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return 1;
  Rect content = c->screenRect(), view = v->screenRect();
  float hidden = content.height - view.height;
  // Content 300 high in a viewport of 100 hides 200; with its top 50 above the viewport's top the
  // result is 0.75.
  return hidden > 0 ? 1 - (Top(content) - Top(view)) / hidden : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return;
  Rect content = c->screenRect(), view = v->screenRect();
  float hidden = std::max(0.f, content.height - view.height);
  float wantedTop = Top(view) + hidden * (1 - std::clamp(position, 0.f, 1.f));
  ScrollBy(wantedTop - Top(content));
}

void ScrollRect::ScrollBy(float pixels) {
  RectTransform* c = content();
  if (!c) return;
  c->SetPivotScreenPosition(c->pivotScreenPosition() + Vec2{0, pixels});
  Clamp();
}

void ScrollRect::Clamp() {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return;
  float shift = Correction(c->screenRect(), v->screenRect());
  if (shift != 0) c->SetPivotScreenPosition(c->pivotScreenPosition() + Vec2{0, shift});
}

void ScrollRect::OnDrag(Vec2 /*position*/, Vec2 delta) {
  ScrollBy(delta.y);
}

void ScrollRect::OnScroll(Vec2 delta) {
  RectTransform* v = viewport();
  // The minus sign makes a wheel turned away from the user move the content down, revealing what
  // is above.
  if (v) ScrollBy(-delta.y * scrollSensitivity * v->pixelsPerUnit().y);
}

void ScrollRect::LateUpdate() {
  Clamp();
}

}  // namespace engine
