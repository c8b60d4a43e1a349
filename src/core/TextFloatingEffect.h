#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

// What the scene sets on a floating text.
struct TextFloatingEffectSettings {
  // Upward speed in world units per second.
  float speed = 1;
  // Life time in seconds.
  float time = 0.5f;
  // Progress after which the rise slows down to a stop.
  float slowDownAt = 0.5f;
  // Progress after which the text fades out.
  float fadeAt = 0.7f;
};

// A text that rises, slows down, fades out and deactivates its object (a pooled effect). The
// text is the label of the first sprite renderer in its children; every sprite renderer among
// them fades, and a renderer's tint fades its label too.
class TextFloatingEffect : public engine::Component, public TextFloatingEffectSettings {
 public:
  TextFloatingEffect() = default;
  // A copy finds its own renderers when it is created; only the settings are copied.
  TextFloatingEffect(const TextFloatingEffect& other);

  // Shows the text.
  void SetData(const std::string& text);
  const std::string& text() const;
  // Time since the object was enabled, and that time as a share of the life time.
  float timer() const { return _timer; }
  float progress() const { return _progress; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ApplyAlpha(float a);

  engine::Ref<engine::SpriteRenderer> _tmpro;
  std::vector<engine::Ref<engine::SpriteRenderer>> _srr;
  bool _isSrrFound = false;
  float _timer = 0;
  float _progress = 0;
  float _prevA = -1;
};
