#pragma once

#include "platform/paint/Paint.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/PaintPath.h"

// The painting steps the item and crate pictures share, on one canvas: bodies with an outline
// and a light-to-dark gradient, plain fills, lines, and the sheen of a highlight.
class ArtBrush {
 public:
  ArtBrush(engine::PaintCanvas& canvas, engine::Color outline, float outlineWidth)
      : _canvas(canvas), _outline(outline), _outlineWidth(outlineWidth) {}

  // The outline around the path, then the path filled from a lighter shade of `color` at its
  // upper left to a darker one at its lower right (over the box from `low` to `high`).
  void Body(const engine::PaintPath& path, engine::Color color, engine::Vec2 low = {-1, -1},
            engine::Vec2 high = {1, 1});
  void Fill(const engine::PaintPath& path, const engine::Paint& paint, float opacity = 1);
  void Fill(const engine::PaintPath& path, engine::Color color, float opacity = 1);
  // A line along the points, round at its joins.
  void Line(const engine::Contour& points, float width, engine::Color color, bool closed = false);
  // A soft white sheen in the ellipse, strongest at its centre.
  void Sheen(engine::Vec2 centre, engine::Vec2 radii, float strength);
  // A four-pointed sparkle.
  void Sparkle(engine::Vec2 centre, float size, engine::Color color);

  engine::Color outline() const { return _outline; }
  float outlineWidth() const { return _outlineWidth; }

 private:
  engine::PaintCanvas& _canvas;
  engine::Color _outline;
  float _outlineWidth;
};
