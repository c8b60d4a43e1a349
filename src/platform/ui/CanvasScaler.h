#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Sets how many screen pixels one unit of its canvas is. With ScaleWithScreenSize a layout is made
// once for referenceResolution and scaled to the window:
// - Expand (the default) scales by the smaller of the two ratios, so the canvas is never smaller
//   than the reference in either direction: with 1920x1080 it is 1920x1080 units at 1280x720 and
//   at 1920x1080, 1920x1440 at 800x600 and 1024x768; anything laid out to fit 1920x1080 fits.
// - Shrink scales by the larger ratio (the canvas never exceeds the reference).
// - MatchWidthOrHeight blends the two ratios logarithmically: 0 follows the width, 1 the height.
class CanvasScaler : public Component {
 public:
  bool shapesInterface() const override { return true; }
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  // Pixels per unit with ConstantPixelSize.
  float scaleFactor = 1;
  Vec2 referenceResolution{1920, 1080};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;

  // Pixels per canvas unit on a screen of this size in pixels.
  float ScaleFactorFor(Vec2 screen) const;
};

}  // namespace engine
