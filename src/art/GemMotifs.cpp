/*
 * Paints ten gem motifs in the unit square, each from one base colour and a light and a dark shade
 * of it. PaintGem maps the motif to a painter in a table, runs it and lays the sheen over the
 * result. Each painter first lays an outlined body, then adds inner detail, often half transparent
 * so that the body's gradient shows through. The faceted cuts share Facets and Table, in that
 * order, since the table has to cover the point where the facets meet.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "art/ArtBrush.h"
#include "art/ItemMotif.h"

using engine::Color;
using engine::Contour;
using engine::PathBuilder;
using engine::Vec2;
namespace shapes = engine::shapes;

namespace {

struct GemShades {
  Color base, light, dark;
};

GemShades ShadesOf(Color c) {
  return {c, engine::Tint(c, 0.55f), engine::Shade(c, 0.5f)};
}

// Triangles from the centre to each side of the ring, light and dark in turn, with thin lines
// between them: the facets of a cut gem seen from above.
void Facets(ArtBrush& brush, Vec2 centre, const Contour& ring, const GemShades& s, float alpha) {
  const size_t n = ring.size();
  // The modulo joins the last corner to the first. The ring needs an even number of corners, or
  // two light facets would lie side by side at the seam.
  for (size_t i = 0; i < n; ++i) {
    const Contour facet{centre, ring[i], ring[(i + 1) % n]};
    brush.Fill({facet}, i % 2 == 0 ? s.light : s.dark, alpha);
  }
  // Drawn after all the facets, so that no later fill covers half of a line.
  for (const Vec2 p : ring) brush.Line({centre, p}, 0.02f, s.light);
}

// The table: the flat top facet, lighter, with a thin rim.
void Table(ArtBrush& brush, const Contour& table, const GemShades& s) {
  brush.Fill({table}, engine::Paint::Linear({-0.3f, 0.3f}, engine::Tint(s.base, 0.7f),
                                            {0.3f, -0.3f}, s.base));
  brush.Line(table, 0.025f, s.light, true);
}

void Stone(ArtBrush& brush, const GemShades& s) {
  Contour blob;
  // Two waves of three and five bumps make the outline uneven. Together they change the radius by
  // at most 0.14, so the stone stays within about 0.82 of the middle at each side.
  for (int i = 0; i < 72; ++i) {
    const float a = engine::kTau * static_cast<float>(i) / 72;
    const float r = 1 + 0.09f * std::sin(3 * a) + 0.05f * std::cos(5 * a + 1);
    blob.push_back({0.72f * r * std::cos(a), 0.5f * r * std::sin(a) - 0.06f});
  }
  brush.Body({blob}, s.base);
  const Vec2 specks[] = {{-0.32f, -0.2f}, {0.12f, -0.34f}, {0.4f, 0.05f},
                         {-0.05f, 0.08f}, {0.28f, 0.3f},   {-0.45f, 0.12f}};
  // The radii go through 0.035, 0.05 and 0.065 and then repeat.
  for (size_t i = 0; i < std::size(specks); ++i)
    brush.Fill({shapes::Circle(specks[i], 0.035f + 0.015f * static_cast<float>(i % 3))}, s.dark,
               0.55f);
  brush.Line(PathBuilder({-0.2f, -0.45f}).QuadTo({0.05f, -0.3f}, {0.3f, -0.42f}).Build(), 0.03f,
             s.dark);
}

void Crystal(ArtBrush& brush, const GemShades& s) {
  // The corner order matters: 0 and 1 are the base and 3 is the tip, and the ridge lines of the
  // side crystals below rely on it.
  const Contour main{{-0.28f, -0.74f}, {0.28f, -0.74f}, {0.36f, 0.3f}, {0, 0.82f}, {-0.36f, 0.3f}};
  // The side crystals are smaller copies, turned outwards by about 30 degrees. They are painted
  // before the main one, which hides their inner parts.
  const Contour left = shapes::Transformed(main, {0.55f, 0.6f}, 28, {-0.42f, -0.28f});
  const Contour right = shapes::Transformed(main, {0.5f, 0.52f}, -30, {0.44f, -0.34f});
  for (const Contour* c : {&left, &right}) {
    brush.Body({*c}, engine::Shade(s.base, 0.85f));
    brush.Line({(*c)[3], ((*c)[0] + (*c)[1]) * 0.5f}, 0.02f, s.light);
  }
  brush.Body({main}, s.base);
  // A light left half and a light cap give the crystal its faces. The cap's lowest corner at 0.42
  // is where the middle edge starts.
  brush.Fill({{{-0.36f, 0.3f}, {0, 0.82f}, {0, -0.74f}, {-0.28f, -0.74f}}}, s.light, 0.35f);
  brush.Fill({{{-0.36f, 0.3f}, {0, 0.82f}, {0.36f, 0.3f}, {0, 0.42f}}}, s.light, 0.45f);
  brush.Line({{0, 0.42f}, {0, -0.74f}}, 0.025f, s.light);
}

void Drop(ArtBrush& brush, const GemShades& s) {
  // The handles are level at the bottom and upright at the sides, so the curve is smooth there and
  // pointed only at the top, where it starts and ends.
  const Contour drop = PathBuilder({0, 0.82f})
                           .CubicTo({0.2f, 0.5f}, {0.62f, 0.12f}, {0.62f, -0.22f})
                           .CubicTo({0.62f, -0.58f}, {0.34f, -0.78f}, {0, -0.78f})
                           .CubicTo({-0.34f, -0.78f}, {-0.62f, -0.58f}, {-0.62f, -0.22f})
                           .CubicTo({-0.62f, 0.12f}, {-0.2f, 0.5f}, {0, 0.82f})
                           .Build();
  brush.Body({drop}, s.base);
  brush.Fill({shapes::Circle({0.05f, -0.3f}, 0.42f)},
             engine::Paint::Radial({0.05f, -0.3f}, 0.42f, engine::WithAlpha(s.light, 0.6f),
                                   engine::WithAlpha(s.light, 0)));
  const Vec2 bubbles[] = {{-0.18f, -0.1f}, {0.2f, -0.42f}, {0.12f, 0.12f}};
  for (size_t i = 0; i < std::size(bubbles); ++i)
    brush.Line(shapes::Circle(bubbles[i], 0.05f + 0.02f * static_cast<float>(i), 20), 0.02f,
               s.light, true);
}

// A carved disc with a hole through its middle.
void Disc(ArtBrush& brush, const GemShades& s) {
  // Ring already gives a whole path with its hole, so it is passed without braces, unlike the
  // single contours elsewhere.
  brush.Body(shapes::Ring({0, 0}, 0.76f, 0.24f), s.base);
  brush.Fill(shapes::Ring({0, 0}, 0.6f, 0.4f), s.light, 0.3f);
  for (int i = 0; i < 6; ++i) {
    const float a = engine::kTau * static_cast<float>(i) / 6;
    const Vec2 d{std::cos(a), std::sin(a)};
    // The control point lies 0.3 to the side, which bends each groove. Its ends at 0.32 and 0.68
    // keep it clear of the disc's edges at 0.24 and 0.76.
    brush.Line(PathBuilder(d * 0.32f).QuadTo(Vec2{-d.y, d.x} * 0.3f + d * 0.5f, d * 0.68f).Build(),
               0.035f, s.dark);
  }
}

void Trillion(ArtBrush& brush, const GemShades& s) {
  const Contour body =
      shapes::RoundCorners(shapes::Polygon({0, -0.08f}, {0.86f, 0.86f}, 3, 90), 0.14f, 4);
  brush.Body({body}, s.base);
  const Contour ring = shapes::Polygon({0, -0.08f}, {0.72f, 0.72f}, 6, 90);
  Facets(brush, {0, -0.08f}, ring, s, 0.35f);
  Table(brush, shapes::Polygon({0, -0.08f}, {0.3f, 0.3f}, 3, 90), s);
}

void Opal(ArtBrush& brush, const GemShades& s) {
  brush.Body({shapes::Ellipse({0, 0}, {0.6f, 0.78f})}, s.base);
  const Color flecks[] = {{0.4f, 0.8f, 1, 1},  {1, 0.5f, 0.7f, 1}, {0.5f, 1, 0.6f, 1},
                          {1, 0.85f, 0.4f, 1}, {0.7f, 0.5f, 1, 1}, {0.4f, 1, 0.95f, 1}};
  // Nine flecks stand 40 degrees apart at distances of 0.18, 0.3 and 0.42 in turn. The factors 0.9
  // and 1.2 stretch the pattern upwards to suit the tall oval, and the first three colours are
  // used twice.
  for (int i = 0; i < 9; ++i) {
    const float a = engine::kTau * static_cast<float>(i) / 9 + 0.4f;
    const float r = 0.18f + 0.12f * static_cast<float>(i % 3);
    const Vec2 c{0.9f * r * std::cos(a), 1.2f * r * std::sin(a)};
    brush.Fill({shapes::Lens(c - Vec2{0.09f, 0.05f}, c + Vec2{0.09f, 0.05f}, 0.05f)}, flecks[i % 6],
               0.75f);
  }
}

void Brilliant(ArtBrush& brush, const GemShades& s) {
  brush.Body({shapes::Circle({0, 0}, 0.78f)}, s.base);
  Facets(brush, {0, 0}, shapes::Polygon({0, 0}, {0.74f, 0.74f}, 16, 90), s, 0.4f);
  // The extra 22.5 degrees is one step of the 16-cornered ring, so the table's corners lie on
  // facet lines and a flat side faces up.
  Table(brush, shapes::Polygon({0, 0}, {0.36f, 0.36f}, 8, 90 + 22.5f), s);
}

void Cushion(ArtBrush& brush, const GemShades& s) {
  const Contour body =
      shapes::RoundCorners(shapes::Polygon({0, 0}, {0.98f, 0.98f}, 4, 45), 0.26f, 6);
  brush.Body({body}, s.base);
  // The octagon's radius of 0.62 keeps the facets inside the square body, whose sides are about
  // 0.69 from the centre.
  Facets(brush, {0, 0}, shapes::Polygon({0, 0}, {0.62f, 0.62f}, 8, 45), s, 0.35f);
  Table(brush, shapes::RoundCorners(shapes::Polygon({0, 0}, {0.42f, 0.42f}, 4, 45), 0.06f, 3), s);
}

void Heart(ArtBrush& brush, const GemShades& s) {
  // The path runs from the bottom point up the left side to the notch at 0.42 and back down the
  // right side, with mirrored handles.
  const Contour heart = PathBuilder({0, -0.78f})
                            .CubicTo({-0.5f, -0.4f}, {-0.84f, -0.05f}, {-0.76f, 0.32f})
                            .CubicTo({-0.68f, 0.74f}, {-0.14f, 0.82f}, {0, 0.42f})
                            .CubicTo({0.14f, 0.82f}, {0.68f, 0.74f}, {0.76f, 0.32f})
                            .CubicTo({0.84f, -0.05f}, {0.5f, -0.4f}, {0, -0.78f})
                            .Build();
  brush.Body({heart}, s.base);
  const Contour inner = shapes::Transformed(heart, {0.5f, 0.5f}, 0, {0, 0.02f});
  // The light and dark halves meet on the line from the notch to the point; the smaller heart
  // painted next covers their middle.
  brush.Fill({{{-0.62f, 0.42f}, {0, 0.42f}, {0, -0.78f}}}, s.light, 0.3f);
  brush.Fill({{{0.62f, 0.42f}, {0, 0.42f}, {0, -0.78f}}}, s.dark, 0.3f);
  brush.Fill({inner}, engine::Tint(s.base, 0.35f), 0.9f);
  brush.Line(inner, 0.025f, s.light, true);
}

void StepCut(ArtBrush& brush, const GemShades& s) {
  // Takes half the width, half the height and the length cut off each corner. The corners come in
  // the same order for each size, which lets the lines below join them by index.
  const auto octagon = [](float w, float h, float cut) {
    return Contour{{-w + cut, -h}, {w - cut, -h}, {w, -h + cut}, {w, h - cut},
                   {w - cut, h},   {-w + cut, h}, {-w, h - cut}, {-w, -h + cut}};
  };
  const Contour outer = octagon(0.56f, 0.8f, 0.2f);
  brush.Body({outer}, s.base);
  const Contour middle = octagon(0.4f, 0.62f, 0.14f);
  const Contour table = octagon(0.24f, 0.44f, 0.08f);
  // The two contours wind in opposite ways so that the table is left out as a hole and only the
  // band around it is darkened.
  brush.Fill({shapes::CounterClockwise(middle), shapes::Clockwise(table)}, s.dark, 0.3f);
  for (size_t i = 0; i < outer.size(); ++i) brush.Line({outer[i], table[i]}, 0.02f, s.light);
  brush.Line(middle, 0.02f, s.light, true);
  Table(brush, table, s);
}

}  // namespace

void PaintGem(ItemMotif motif, ArtBrush& brush, const Color& color, float sheen) {
  // In the order of ItemMotif.
  constexpr void (*kPainters[])(ArtBrush&, const GemShades&) = {
      Stone, Crystal, Drop, Disc, Trillion, Opal, Brilliant, Cushion, Heart, StepCut};
  // Counted from Stone, the first gem. A motif placed before it would wrap round to a huge number,
  // so the limit below catches both ends and paints StepCut.
  const size_t index = static_cast<size_t>(motif) - static_cast<size_t>(ItemMotif::Stone);
  kPainters[std::min(index, std::size(kPainters) - 1)](brush, ShadesOf(color));
  brush.Sheen({-0.28f, 0.34f}, {0.3f, 0.2f}, sheen);
}
