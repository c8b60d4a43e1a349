#pragma once

#include "platform/engine/Math.h"

namespace engine {

// What a UI component does with the pointer. The event system finds the topmost graphic under
// the pointer and gives each kind of event to the nearest enabled component on that graphic's
// object or above it that takes that kind. Positions are screen pixels, bottom-left origin.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // Press, release and click, and the hover notices.
  virtual bool takesPress() const { return false; }
  // Dragging (after the pointer moved past the drag threshold while held).
  virtual bool takesDrag() const { return false; }
  // Mouse-wheel movement.
  virtual bool takesScroll() const { return false; }

  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(Vec2 /*position*/) {}
  // isClick: released over the handler that was pressed, and no drag took the press away.
  virtual void OnPointerUp(Vec2 /*position*/, bool /*isClick*/) {}
  virtual void OnBeginDrag(Vec2 /*position*/) {}
  virtual void OnDrag(Vec2 /*position*/, Vec2 /*delta*/) {}
  virtual void OnEndDrag(Vec2 /*position*/) {}
  // Wheel notches; y > 0 when the wheel turns away from the user.
  virtual void OnScroll(Vec2 /*delta*/) {}
};

}  // namespace engine
