#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

// What the scene sets on a hue cycle.
struct ImageColorHueSettings {
  // The hue the cycle starts from (0..1).
  float offset = 0;
  // Turns of the colour wheel per second of game time.
  float speed = 1;
};

// Runs the sprite of its object round the colour wheel (full saturation, value 0.95). Several
// sprites keep a fixed distance on the wheel by starting from another's offset.
class ImageColorHue : public engine::Component, public ImageColorHueSettings {
 public:
  static constexpr float kSaturation = 1;
  static constexpr float kValue = 0.95f;

  // Its offset is added to this one's at creation; none adds nothing.
  engine::Ref<ImageColorHue> startOffsetFrom;
  // The hue now, 0..1.
  float t = 0;

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::SpriteRenderer> _img;
};
