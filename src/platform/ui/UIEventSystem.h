#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Graphic;
class PointerHandler;

// Turns the pointer into UI events; one in the scene, updated every frame after Input's frame
// began. The pointer is the first finger when one is down, else the mouse with its primary
// button. Each frame it finds the topmost graphic under the pointer (Raycast) and, from that
// graphic's object upwards, the components that take each kind of event (PointerHandler):
// hover moves to the nearest press handler; a press goes to the nearest press handler and a
// release to the same one, as a click only when released over it again; moving the held pointer
// past dragThreshold pixels starts a drag on the nearest drag handler (which, when it is another
// component, cancels the press so it cannot click); the wheel scrolls the nearest scroll handler.
class UIEventSystem : public Component {
 public:
  // Pixels the held pointer must move before a drag starts.
  float dragThreshold = 10;

  // The raycast targets under a screen point that take raycasts, topmost first: canvases by
  // sortingOrder, then later in the tree on top. Inactive objects, branches under a canvas
  // group with blocksRaycasts off and canvases whose GraphicRaycaster is off are left out; an
  // invisible group still blocks. The targets are collected once a frame and again after a
  // change to the scene's structure (GraphicQueue::FrameRaycastTargets).
  static std::vector<Graphic*> Raycast(Vec2 screen);
  // Whether a tap at this screen point lands on the UI (and must not reach the scene below).
  static bool IsPointerOverUI(Vec2 screen);

  void Update() override;
  void OnDisable() override;

 private:
  struct Pointer {
    Vec2 position;
    bool down = false;
    bool held = false;
    bool up = false;
  };
  static Pointer ReadPointer();
  static Component* FindHandler(const Graphic* top, bool (PointerHandler::*takes)() const);
  static PointerHandler* AsHandler(const Ref<Component>& component);

  void UpdateHover(const Graphic* top);
  void Press(const Graphic* top, Vec2 position);
  void Hold(Vec2 position);
  void Release(const Graphic* top, Vec2 position);
  void EndDrag(Vec2 position);

  Ref<Component> _hovered;
  Ref<Component> _pressed;
  Ref<Component> _dragged;
  Vec2 _pressPosition;
  Vec2 _lastPosition;
  bool _hasLastPosition = false;
  bool _dragging = false;
};

}  // namespace engine
