/*
 * Advances a hue with game time and tints the sprite with it.
 */
#include "ui/ImageColorHue.h"

#include <cmath>

#include "platform/engine/ColorHsv.h"
#include "platform/engine/Time.h"

void ImageColorHue::Awake() {
  _img = GetComponent<engine::SpriteRenderer>();
  t = offset + (startOffsetFrom ? startOffsetFrom->offset : 0);
}

void ImageColorHue::Update() {
  t += engine::Time::deltaTime() * speed;
  // Wraps both ways: 1.25 becomes 0.25, and -0.25 becomes 0.75.
  if (t > 1 || t < 0) t -= std::floor(t);
  if (_img) _img->color = engine::ColorFromHsv(t, kSaturation, kValue);
}
