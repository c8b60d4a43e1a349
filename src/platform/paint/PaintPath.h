#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A closed outline as a list of points; the last point joins the first.
using Contour = std::vector<Vec2>;
// One or more outlines filled together by the non-zero rule: outlines turning the same way add
// up (a union), an outline turning the other way inside another cuts a hole.
using PaintPath = std::vector<Contour>;

// Builds a contour from straight and curved pieces, Bézier curves cut finely enough for pictures
// up to a few hundred pixels:
//   Contour drop = PathBuilder({0, 1}).QuadTo({0.9f, -0.2f}, {0, -0.8f})
//                      .QuadTo({-0.9f, -0.2f}, {0, 1}).Build();
class PathBuilder {
 public:
  explicit PathBuilder(Vec2 start);
  PathBuilder& LineTo(Vec2 point);
  PathBuilder& QuadTo(Vec2 control, Vec2 point);
  PathBuilder& CubicTo(Vec2 control1, Vec2 control2, Vec2 point);
  Contour Build() const { return _points; }

 private:
  Contour _points;
};

namespace shapes {

// Twice the signed area: positive when the contour turns counter-clockwise (y up).
float SignedArea2(const Contour& contour);
// The contour turning counter-clockwise (y up), reversed when it did not.
Contour CounterClockwise(Contour contour);
Contour Clockwise(Contour contour);

Contour Ellipse(Vec2 centre, Vec2 radii, int segments = 72);
Contour Circle(Vec2 centre, float radius, int segments = 72);
// A regular polygon whose first corner points `degrees` counter-clockwise from +x.
Contour Polygon(Vec2 centre, Vec2 radii, int corners, float degrees = 90);
Contour Star(Vec2 centre, float outer, float inner, int points, float degrees = 90);
// The contour with each corner cut into an arc of about `radius` (never more than a third of
// either neighbouring side).
Contour RoundCorners(const Contour& contour, float radius, int steps = 5);
// A pointed oval between two points, its sides arcs bulging `width` at the middle: a leaf, a
// petal, a facet.
Contour Lens(Vec2 from, Vec2 to, float width);
// Scaled about the origin, turned counter-clockwise by `degrees`, then moved by `offset`.
Contour Transformed(const Contour& contour, Vec2 scale, float degrees, Vec2 offset);
// A band between two circles (a ring).
PaintPath Ring(Vec2 centre, float outer, float inner, int segments = 72);
// A line of `width` along the points (closed: back to the first), with round joins: the outline
// of a contour when painted over its edge.
PaintPath Stroke(const Contour& points, float width, bool closed = true);

}  // namespace shapes
}  // namespace engine
