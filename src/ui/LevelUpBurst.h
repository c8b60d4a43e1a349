#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"

// What the scene sets on the burst behind the level star.
struct LevelUpBurstSettings {
  float duration = 0.7f;
  float scaleFrom = 0.5f;
  float scaleTo = 2.2f;
  // Degrees the rays turn over the burst.
  float turnDegrees = 40;
};

// The rays behind the HUD's level star that flare up and fade when its world levels up, while
// the star pulses (its animator's trigger). Hidden otherwise. Scaled time.
class LevelUpBurst : public engine::Component, public LevelUpBurstSettings {
 public:
  std::string _world;
  engine::Ref<engine::Animator> _star;
  std::string _starTrigger;

  void Play();
  bool playing() const { return _time < duration; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Apply(float progress);

  engine::Ref<engine::Image> _image;
  engine::Subscription _levels;
  float _time = 0;
};
