#pragma once

#include "platform/paint/Paint.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/PaintPath.h"

namespace engine {

// Fills outlines on a canvas, anti-aliased: each pixel row is sampled on four lines, and each
// line's spans cover the pixels they cross by the exact share. Outlines are in the canvas's unit
// square (see PaintCanvas) and filled by the non-zero rule.
class Rasteriser {
 public:
  static constexpr int kSubRows = 4;

  static void Fill(PaintCanvas& canvas, const PaintPath& path, const Paint& paint,
                   float opacity = 1);
  static void Fill(PaintCanvas& canvas, const Contour& contour, const Paint& paint,
                   float opacity = 1) {
    Fill(canvas, PaintPath{contour}, paint, opacity);
  }
};

}  // namespace engine
