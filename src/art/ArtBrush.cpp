/*
 * Turns outlines, lines and highlights into filled paths, as the rasteriser is used here only to
 * fill. Each call paints straight onto the shared canvas over what is there, so callers work from
 * back to front. The brush keeps just the outline's colour and width between calls.
 */
#include "art/ArtBrush.h"

#include <algorithm>

#include "platform/paint/Rasteriser.h"

using engine::Color;
using engine::Paint;
using engine::PaintPath;
using engine::Rasteriser;
using engine::Vec2;

namespace {

// How far the body's gradient reaches towards white and towards black.
constexpr float kBodyLight = 0.35f;
constexpr float kBodyDark = 0.62f;

}  // namespace

void ArtBrush::Body(const PaintPath& path, Color color, Vec2 low, Vec2 high) {
  PaintPath outline;
  // One contour's stroke may come back as several pieces; they are gathered so that the whole
  // outline is one fill.
  for (const engine::Contour& c : path)
    for (engine::Contour& piece : engine::shapes::Stroke(c, _outlineWidth))
      outline.push_back(std::move(piece));
  Rasteriser::Fill(_canvas, outline, Paint::Solid(_outline));
  // Painted second, so the body covers whatever part of the stroke lies inside the path.
  Rasteriser::Fill(_canvas, path,
                   Paint::Linear({low.x, high.y}, engine::Tint(color, kBodyLight), {high.x, low.y},
                                 engine::Shade(color, kBodyDark)));
}

void ArtBrush::Fill(const PaintPath& path, const Paint& paint, float opacity) {
  Rasteriser::Fill(_canvas, path, paint, opacity);
}

void ArtBrush::Fill(const PaintPath& path, Color color, float opacity) {
  Rasteriser::Fill(_canvas, path, Paint::Solid(color), opacity);
}

void ArtBrush::Line(const engine::Contour& points, float width, Color color, bool closed) {
  Rasteriser::Fill(_canvas, engine::shapes::Stroke(points, width, closed), Paint::Solid(color));
}

void ArtBrush::Sheen(Vec2 centre, Vec2 radii, float strength) {
  if (strength <= 0) return;
  // The gradient's radius is the longer axis. With radii 0.3 and 0.2 the sheen fades out fully at
  // the sides but is cut off at the top with about a third of its strength left.
  Rasteriser::Fill(
      _canvas, engine::shapes::Ellipse(centre, radii),
      Paint::Radial(centre, std::max(radii.x, radii.y), {1, 1, 1, strength}, {1, 1, 1, 0}));
}

void ArtBrush::Sparkle(Vec2 centre, float size, Color color) {
  // The inner radius of 0.22 of the size makes the points thin; the colour falls to half its own
  // opacity at the tips.
  Rasteriser::Fill(_canvas, engine::shapes::Star(centre, size, size * 0.22f, 4),
                   Paint::Radial(centre, size, color, engine::WithAlpha(color, color.a * 0.5f)));
}
