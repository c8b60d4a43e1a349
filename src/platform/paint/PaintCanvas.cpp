/*
 * Keeps the picture as premultiplied floats and converts at the borders: Blend takes straight
 * alpha and multiplies it in, while At and ToArgb divide it out again. UnitOf and PixelOf map
 * between rows counted downwards and the unit square's upward y.
 */
#include "platform/paint/PaintCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint32_t Channel(float value) {
  return static_cast<uint32_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

}  // namespace

// A side below 1 becomes 1, so the divisions by width and height never meet zero.
PaintCanvas::PaintCanvas(int width, int height)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height)) {}

Vec2 PaintCanvas::UnitOf(float x, float y) const {
  // Half a pixel reaches the centre: on a width of 4, x = 0 gives 0.5 / 4 * 2 - 1 = -0.75.
  return {(x + 0.5f) / static_cast<float>(_width) * 2 - 1,
          1 - (y + 0.5f) / static_cast<float>(_height) * 2};
}

Vec2 PaintCanvas::PixelOf(Vec2 unit) const {
  return {(unit.x + 1) / 2 * static_cast<float>(_width),
          (1 - unit.y) / 2 * static_cast<float>(_height)};
}

float PaintCanvas::PixelsPerUnit() const {
  return static_cast<float>(std::min(_width, _height)) / 2;
}

void PaintCanvas::Blend(int x, int y, Color color, float coverage) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  const float a = std::clamp(color.a * coverage, 0.f, 1.f);
  if (a <= 0) return;
  Premultiplied& p = _pixels[static_cast<size_t>(y) * _width + x];
  const float keep = 1 - a;
  p.r = color.r * a + p.r * keep;
  p.g = color.g * a + p.g * keep;
  p.b = color.b * a + p.b * keep;
  p.a = a + p.a * keep;
}

// The pixel must lie inside the canvas; only Blend skips coordinates outside it.
Color PaintCanvas::At(int x, int y) const {
  const Premultiplied& p = _pixels[static_cast<size_t>(y) * _width + x];
  if (p.a <= 0) return {0, 0, 0, 0};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<uint32_t> PaintCanvas::ToArgb() const {
  std::vector<uint32_t> out(_pixels.size());
  for (size_t i = 0; i < _pixels.size(); ++i) {
    const Premultiplied& p = _pixels[i];
    const float k = p.a > 0 ? 1 / p.a : 0;
    out[i] = Channel(p.a) << 24 | Channel(p.r * k) << 16 | Channel(p.g * k) << 8 | Channel(p.b * k);
  }
  return out;
}

}  // namespace engine
