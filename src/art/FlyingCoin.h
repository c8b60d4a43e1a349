#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

// What the scene sets on a flying coin.
struct FlyingCoinSettings {
  // Seconds from the item to the counter.
  float time = 0.7f;
  // How high the flight bows over the straight line, as a share of its length.
  float arc = 0.3f;
  // The coin's scale when it arrives.
  float scaleTo = 0.6f;
};

// A coin of a pool flying on a bow from where it starts to a target that may move (the HUD's
// counter while the camera reframes), after a delay during which it is not seen; on arrival it
// tells its caller and deactivates, back to its pool. Scaled time: it waits out an ad break.
class FlyingCoin : public engine::Component, public FlyingCoinSettings {
 public:
  using Target = std::function<engine::Vec2()>;

  void Launch(engine::Vec3 from, float delay, Target target, std::function<void()> onArrive);
  bool flying() const { return _flying; }

  void Update() override;

 private:
  void Show(float alpha);

  engine::Ref<engine::SpriteRenderer> _sprite;
  engine::Vec3 _from{};
  Target _target;
  std::function<void()> _onArrive;
  float _delay = 0;
  float _time = 0;
  bool _flying = false;
};
