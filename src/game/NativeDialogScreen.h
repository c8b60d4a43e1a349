#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PointerHandler.h"

// The native dialog in the window: while one is shown, a clear full-screen graphic above every
// canvas (the VPN check's layer too) takes every tap; a tap on a button answers the dialog with
// it, a tap outside the box dismisses it.
class NativeDialogScreen : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kSortingOrder = 32768;

  static NativeDialogScreen* Create(engine::Engine& engine);

  void Update() override;
  bool takesPress() const override { return true; }
  void OnPointerUp(engine::Vec2 position, bool isClick) override;

 private:
  engine::GameObject* _veil = nullptr;
};
