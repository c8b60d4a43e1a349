#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// A vertical scroll view. Its own rectangle is the viewport: what lies below it is drawn and hit
// only inside it. The content, the RectTransform at contentPath below it, moves up and down by
// dragging and by the mouse wheel, and is held so that it never leaves a gap: its top stays at
// the viewport's top when it is shorter than the viewport, and otherwise it covers the viewport.
class ScrollRect : public Component, public PointerHandler {
 public:
  bool shapesInterface() const override { return true; }
  std::string contentPath = "Content";
  // Canvas units the content moves per wheel notch.
  float scrollSensitivity = 60;

  // The content's RectTransform; null when there is none at contentPath.
  RectTransform* content() const;
  // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // Moves the content up by this many screen pixels (down when negative), then holds it in range.
  void ScrollBy(float pixels);
  // Puts the content back in range after its size or the viewport's changed.
  void Clamp();

  bool takesDrag() const override { return true; }
  bool takesScroll() const override { return true; }
  void OnDrag(Vec2 position, Vec2 delta) override;
  void OnScroll(Vec2 delta) override;
  void LateUpdate() override;

 private:
  RectTransform* viewport() const;
};

}  // namespace engine
