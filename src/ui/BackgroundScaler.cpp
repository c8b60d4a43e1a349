/*
 * Compares the two aspects to choose which way the rectangle spans the screen, and lays out again
 * from Update once the screen size differs from the last one used.
 */
#include "ui/BackgroundScaler.h"

#include "platform/input/Input.h"

BackgroundScaler::Cover BackgroundScaler::CoverFor(float screenAspect, float textureAspect) {
  // A 1920x1080 screen (1.78) is wider than a 9:16 picture (0.56): the width fits and the picture
  // overflows at top and bottom.
  if (screenAspect > textureAspect) return {{0, 0.5f}, {1, 0.5f}, {0, kCoverSize}};
  return {{0.5f, 0}, {0.5f, 1}, {kCoverSize, 0}};
}

void BackgroundScaler::Awake() {
  _image = GetComponent<engine::Image>();
  _rect = GetComponent<engine::RectTransform>();
}

void BackgroundScaler::Update() {
  if (ScreenSize() != _laidOutFor) Layout();
}

engine::Vec2 BackgroundScaler::ScreenSize() {
  return {static_cast<float>(engine::Input::screenWidth()),
          static_cast<float>(engine::Input::screenHeight())};
}

void BackgroundScaler::Layout() {
  engine::Image* image = _image.get();
  engine::RectTransform* rect = _rect.get();
  if (!image || !rect) return;
  _laidOutFor = ScreenSize();
  const float screenAspect = _laidOutFor.y > 0 ? _laidOutFor.x / _laidOutFor.y : 1;
  const Cover cover = CoverFor(screenAspect, image->spriteAspect);
  image->preserveAspect = true;
  rect->anchorMin = cover.anchorMin;
  rect->anchorMax = cover.anchorMax;
  rect->sizeDelta = cover.size;
}
