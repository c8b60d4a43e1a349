/*
 * Offers the gradient both as pixels, through Paint, and as its two end colours, through
 * verticalGradient, with a key fixed at construction.
 */
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Picture.h"

// A world's backdrop: a vertical gradient from `top` to `bottom`.
class BackdropPicture : public engine::Picture {
 public:
  BackdropPicture(engine::Color top, engine::Color bottom);

  const std::string& key() const override { return _key; }
  void Paint(engine::PaintCanvas& canvas) const override;
  std::optional<VerticalGradient> verticalGradient() const override {
    return VerticalGradient{_top, _bottom};
  }

 private:
  engine::Color _top;
  engine::Color _bottom;
  std::string _key;
};
