#pragma once

#include "game/TapVeil.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerHandler.h"

// A dialog of the window drawn over the game: while `Showing()`, its veil (a clear graphic over
// the whole screen on a canvas of its own, see CreateTapVeil) takes every tap, so nothing reaches
// the game, and each click goes to `OnClick`. It updates ahead of the UI's event system, so the
// frame the dialog comes up already blocks.
class VeilScreen : public engine::Component, public engine::PointerHandler {
 public:
  void Update() override;
  bool takesPress() const override { return true; }
  void OnPointerUp(engine::Vec2 position, bool isClick) override;

 protected:
  // The screen `Screen` on a new veil `name` at `sortingOrder`.
  template <class Screen>
  static Screen* CreateOn(engine::Engine& engine, const char* name, int sortingOrder) {
    engine::GameObject* veil = CreateTapVeil(engine, name, sortingOrder);
    auto* screen = veil->parent()->AddComponent<Screen>();
    static_cast<VeilScreen*>(screen)->Attach(veil);
    return screen;
  }
  // The window's size in pixels, for the dialogs' layouts.
  static float ScreenWidth();
  static float ScreenHeight();

 private:
  virtual bool Showing() const = 0;
  virtual void OnClick(engine::Vec2 position) = 0;
  void Attach(engine::GameObject* veil);

  engine::GameObject* _veil = nullptr;
};
