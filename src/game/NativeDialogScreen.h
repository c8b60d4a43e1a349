#pragma once

#include "game/VeilScreen.h"
#include "platform/engine/Engine.h"

// The native dialog in the window: while one is shown, a clear full-screen graphic above every
// canvas (the VPN check's layer too) takes every tap; a tap on a button answers the dialog with
// it, a tap outside the box dismisses it.
class NativeDialogScreen : public VeilScreen {
 public:
  static constexpr int kSortingOrder = 32768;

  static NativeDialogScreen* Create(engine::Engine& engine);

 private:
  bool Showing() const override;
  void OnClick(engine::Vec2 position) override;
};
