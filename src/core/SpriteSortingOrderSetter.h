#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

// Switches the sprite renderer of its object between its normal sorting order and one 100
// above it, so that a dragged or falling placeable is drawn over everything else.
class SpriteSortingOrderSetter : public engine::Component {
 public:
  static constexpr int kTopOffset = 100;

  SpriteSortingOrderSetter() = default;
  // A copy finds its own renderer when it is created.
  SpriteSortingOrderSetter(const SpriteSortingOrderSetter& other) : Component(other) {}

  // The renderer's order at creation, and the order while on top.
  int orderNormal() const { return _orderNormal; }
  int orderTop() const { return _orderTop; }

  // Sets the top or the normal order; initialises first when called before creation.
  void SetTop(bool isTop);

  // Once only: a SetTop before creation has initialised it already.
  void Awake() override {
    if (!_isInitialised) Init();
  }

 private:
  void Init();

  engine::Ref<engine::SpriteRenderer> _sr;
  int _orderNormal = 0;
  int _orderTop = kTopOffset;
  bool _isInitialised = false;
};
