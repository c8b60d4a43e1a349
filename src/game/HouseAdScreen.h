#pragma once

#include "game/VeilScreen.h"
#include "platform/engine/Engine.h"

// Keeps the pointer from the game while a house ad is in front: a clear full-screen graphic on
// the topmost canvas takes every tap (so neither the UI nor the field below sees it) and hands it
// to the ad. It shows its graphic only while an ad is in front.
class HouseAdScreen : public VeilScreen {
 public:
  static constexpr int kSortingOrder = 32000;

  static HouseAdScreen* Create(engine::Engine& engine);

 private:
  bool Showing() const override;
  void OnClick(engine::Vec2 position) override;
};
