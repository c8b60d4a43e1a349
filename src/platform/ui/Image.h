#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/FillMethod.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A sprite stretched over its rectangle, tinted by color, optionally only partly filled.
class Image : public Graphic {
 public:
  // The shape and name to draw and the colour the tint multiplies; shape None draws nothing
  // (an invisible raycast target).
  Sprite sprite;
  FillMethod fillMethod = FillMethod::None;
  // Keep the sprite's width-to-height ratio: draw the largest such rectangle centred in the rect.
  bool preserveAspect = false;
  // Width over height of the sprite's picture; 1 for the procedural shapes.
  float spriteAspect = 1;

  // How much shows with a fill method, 0..1; values outside are clamped.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  // The rectangle the sprite is drawn in (the fitted one when keeping the aspect).
  Rect drawRect() const;
  // The part of drawRect that is painted for a linear fill; drawRect otherwise.
  Rect filledRect() const;
  bool Describe(UIDrawCommand& command) const override;

 private:
  float _fillAmount = 1;
};

}  // namespace engine
