#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PointerHandler.h"

// The "Rate this game" panel over the game in the window: while the store's review panel is open,
// a clear full-screen graphic on a top canvas takes every tap (nothing reaches the game) and a tap
// on a star or on "Not now" answers the panel.
class ReviewScreen : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kSortingOrder = 31990;

  static ReviewScreen* Create(engine::Engine& engine);
  void Update() override;
  bool takesPress() const override { return true; }
  void OnPointerUp(engine::Vec2 position, bool isClick) override;

 private:
  engine::GameObject* _veil = nullptr;
};
