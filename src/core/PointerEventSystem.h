#pragma once

#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Place;
class Placeable;

// Delivers the pointer's gestures (from InputController) to the scene objects under it: a press
// on a placeable that then moves begins its drag and the release ends it; a press released
// without movement is a click on the nearest placeable or place under the pointer. Presses that
// begin over the on-screen interface reach nothing.
class PointerEventSystem : public SingletonMono<PointerEventSystem> {
 public:
  // The placeable being dragged now, or null.
  Placeable* dragged() const { return _dragged.get(); }

 protected:
  void AwakeSingleton() override;
  void OnDestroySingleton() override;

 private:
  void OnPointerDown();
  void OnPointerDrag(engine::Vec3 delta, bool isOverUi);
  void OnPointerUp();
  void OnPointerClick(bool isOverUi);
  // The nearest object under the pointer that carries a placeable, or a place, and which.
  void FindUnderPointer(Placeable*& placeable, Place*& place) const;

  engine::Ref<Placeable> _pressed;
  engine::Ref<Placeable> _dragged;
  bool _isPressOverUi = false;
  engine::EventToken _down = 0, _drag = 0, _up = 0, _click = 0;
  bool _isSubscribed = false;
};
