#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PointerHandler.h"

// Keeps the pointer from the game while a house ad is in front: a clear full-screen graphic on
// the topmost canvas takes every tap (so neither the UI nor the field below sees it) and hands it
// to the ad. It shows its graphic only while an ad is in front.
class HouseAdScreen : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kSortingOrder = 32000;

  static HouseAdScreen* Create(engine::Engine& engine);

  void Update() override;
  bool takesPress() const override { return true; }
  void OnPointerUp(engine::Vec2 position, bool isClick) override;

 private:
  engine::GameObject* _veil = nullptr;
};
