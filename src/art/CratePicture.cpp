/*
 * Paints a crate from fixed proportions in the unit square, using the colours of its type. The
 * constructor copies the look and builds the key; Paint then draws the body, if wanted, and the
 * lid over it. Both parts use the same coordinates, so a lid painted alone lies exactly where it
 * does on the whole crate. The emblem name also decides the layout, as a bow turns the two bands
 * into one middle ribbon.
 */
#include "art/CratePicture.h"

#include <cstdio>
#include <utility>

#include "art/ArtBrush.h"

using engine::Color;
using engine::Contour;
using engine::Vec2;
namespace shapes = engine::shapes;

namespace {

// Right edges are the negated left ones. The body's top at 0.3 lies above the lid's bottom at 0.2,
// so the lid overlaps it and no gap shows.
constexpr float kBodyLeft = -0.78f, kBodyBottom = -0.8f, kBodyTop = 0.3f;
constexpr float kLidHalfWidth = 0.86f, kLidBottom = 0.2f, kLidTop = 0.6f;
constexpr float kBandLeft = 0.42f, kBandRight = 0.56f;
constexpr Vec2 kEmblemAt{0, -0.26f};
constexpr float kEmblemRadius = 0.3f;

Contour Box(float left, float bottom, float right, float top, float corner) {
  return shapes::RoundCorners({{left, bottom}, {right, bottom}, {right, top}, {left, top}}, corner,
                              4);
}

}  // namespace

CratePicture::CratePicture(std::string emblem, Color body, const CrateArtLook& look, Part part)
    : _emblem(std::move(emblem)), _body(body), _look(look), _part(part) {
  // Painting needs only this crate's emblem name, so the copied table of all types is dropped.
  _look.emblems.clear();
  char colours[160];
  // A look value that painting newly reads belongs in this key too. Ten values such as ":0.950"
  // take 60 characters, well within the buffer.
  std::snprintf(colours, sizeof colours, ":%.3f:%.3f:%.3f:%.3f:%.3f:%.3f:%.3f:%.3f:%.3f:%.3f",
                body.r, body.g, body.b, look.band.r, look.band.g, look.band.b, look.outline.r,
                look.outline.g, look.outline.b, look.lidShade);
  _key = std::string(part == Part::Lid ? "crateLid:" : "crate:") + _emblem + colours;
}

void CratePicture::Paint(engine::PaintCanvas& canvas) const {
  ArtBrush brush(canvas, _look.outline, 0.06f);
  if (_part == Part::Whole) PaintBody(brush);
  PaintLid(brush);
}

void CratePicture::PaintBody(ArtBrush& brush) const {
  brush.Body({Box(kBodyLeft, kBodyBottom, -kBodyLeft, kBodyTop, 0.08f)}, _body);
  const Color seam = engine::Shade(_body, 0.55f);
  // The seams split the height from -0.8 to 0.3 into three planks of 0.36, 0.36 and 0.38. They
  // stop 0.04 short of the sides, and the bands painted next cross over them.
  for (float y : {-0.44f, -0.08f})
    brush.Line({{kBodyLeft + 0.04f, y}, {-kBodyLeft - 0.04f, y}}, 0.03f, seam);
  const bool gift = _emblem == "bow";
  if (gift) {
    brush.Body({Box(-0.08f, kBodyBottom, 0.08f, kBodyTop, 0.01f)}, _look.band);
  } else {
    for (float side : {-1.f, 1.f})
      brush.Body({Box(side * kBandRight, kBodyBottom, side * kBandLeft, kBodyTop, 0.01f)},
                 _look.band);
  }
  for (float x : {kBodyLeft + 0.1f, -kBodyLeft - 0.1f})
    brush.Fill({shapes::Circle({x, kBodyBottom + 0.1f}, 0.035f)}, engine::Shade(_look.band, 0.6f));
  // The gift's bow is left to PaintLid, since it sits on top of the lid and must go with it when
  // the lid is painted alone.
  if (!gift) PaintCrateEmblem(brush, _emblem, kEmblemAt, kEmblemRadius, _look.band);
}

void CratePicture::PaintLid(ArtBrush& brush) const {
  const Color lid = engine::Shade(_body, _look.lidShade);
  brush.Body({Box(-kLidHalfWidth, kLidBottom, kLidHalfWidth, kLidTop, 0.08f)}, lid);
  brush.Line(
      {{-kLidHalfWidth + 0.06f, kLidBottom + 0.07f}, {kLidHalfWidth - 0.06f, kLidBottom + 0.07f}},
      0.03f, engine::Shade(lid, 0.6f));
  if (_emblem == "bow") {
    brush.Body({Box(-0.08f, kLidBottom, 0.08f, kLidTop, 0.01f)}, _look.band);
    PaintCrateEmblem(brush, _emblem, {0, kLidTop + 0.12f}, 0.3f, _look.band);
    return;
  }
  for (float side : {-1.f, 1.f})
    brush.Body({Box(side * kBandRight, kLidBottom, side * kBandLeft, kLidTop, 0.01f)}, _look.band);
}
