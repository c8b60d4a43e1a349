#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

// What the scene sets on a short effect that grows, moves, turns and fades.
struct FadeScaleSettings {
  float duration = 0.45f;
  float scaleFrom = 0.6f;
  float scaleTo = 1.7f;
  // World units moved over the effect, and degrees turned (counter-clockwise).
  engine::Vec2 move{};
  float turnDegrees = 0;
  // The share of the duration after which it fades out.
  float fadeFrom = 0.3f;
};

// A one-shot effect on its object's sprite, played each time the object becomes active (a pooled
// effect's child): from scaleFrom to scaleTo, easing out, moving and turning as it goes and
// fading out over the end; then it stays invisible until played again. It runs on scaled time,
// so it stands still during an ad break. Its object's pose is put back when it is disabled.
class FadeScaleEffect : public engine::Component, public FadeScaleSettings {
 public:
  float progress() const { return _time / (duration > 0 ? duration : 1); }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Apply(float progress);

  engine::Ref<engine::SpriteRenderer> _sprite;
  engine::Vec3 _restPosition{};
  engine::Vec3 _restScale{1, 1, 1};
  float _restRotation = 0;
  float _time = 0;
  bool _resting = true;
};
