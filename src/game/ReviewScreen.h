#pragma once

#include "game/VeilScreen.h"
#include "platform/engine/Engine.h"

// The "Rate this game" panel over the game in the window: while the store's review panel is open,
// a clear full-screen graphic on a top canvas takes every tap (nothing reaches the game) and a tap
// on a star or on "Not now" answers the panel.
class ReviewScreen : public VeilScreen {
 public:
  static constexpr int kSortingOrder = 31990;

  static ReviewScreen* Create(engine::Engine& engine);

 private:
  bool Showing() const override;
  void OnClick(engine::Vec2 position) override;
};
