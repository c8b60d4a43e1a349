/*
 * Paints the two-colour gradient row by row and derives a key from its colours.
 */
#include "ui/BackdropPicture.h"

#include <cstdio>

#include "platform/paint/Paint.h"
#include "platform/paint/PaintCanvas.h"

BackdropPicture::BackdropPicture(engine::Color top, engine::Color bottom)
    : _top(top), _bottom(bottom) {
  char colours[128];
  // Three decimals per channel, so colours closer than that can share a key.
  std::snprintf(colours, sizeof colours, "backdrop:%.3f:%.3f:%.3f:%.3f:%.3f:%.3f:%.3f:%.3f", top.r,
                top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a);
  _key = colours;
}

void BackdropPicture::Paint(engine::PaintCanvas& canvas) const {
  const engine::Paint gradient = engine::Paint::Linear({0, 1}, _top, {0, -1}, _bottom);
  for (int y = 0; y < canvas.height(); ++y) {
    // The gradient runs vertically: one sample at x = 0 serves the whole row.
    const engine::Color row = gradient.At(canvas.UnitOf(0, static_cast<float>(y)));
    for (int x = 0; x < canvas.width(); ++x) canvas.Blend(x, y, row, 1);
  }
}
