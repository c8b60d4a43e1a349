#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A picture being painted: premultiplied RGBA pixels, the first row at the top. Painting works in
// the unit square: (-1, -1) is the bottom-left corner of the canvas, (1, 1) the top-right, so a
// picture paints alike at any size.
class PaintCanvas {
 public:
  PaintCanvas(int width, int height);

  int width() const { return _width; }
  int height() const { return _height; }
  // The unit-square point at the centre of pixel (x, y).
  Vec2 UnitOf(float x, float y) const;
  // Pixel coordinates (x right, y down) of a unit-square point.
  Vec2 PixelOf(Vec2 unit) const;
  // How many pixels one unit spans across the canvas's shorter side.
  float PixelsPerUnit() const;

  // Lays `color` (straight alpha) over the pixel with the given coverage (0..1).
  void Blend(int x, int y, Color color, float coverage);
  // The pixel in straight alpha.
  Color At(int x, int y) const;
  // Every pixel as 32-bit ARGB in straight alpha (SDL_PIXELFORMAT_ARGB8888), rows top first.
  std::vector<uint32_t> ToArgb() const;

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };
  int _width;
  int _height;
  std::vector<Premultiplied> _pixels;
};

}  // namespace engine
