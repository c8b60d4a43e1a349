/*
 * Draws the plant motifs as layers of filled shapes and lines on an ArtBrush. PaintPlant picks a
 * painter from a table by the motif's place after Seed, then adds the sheen over the result. The
 * painters share LeafAt, Stem and Fruit and keep no state, so the order of calls inside each one
 * is what decides which part covers which. Coordinates are centred on the origin with y pointing
 * up.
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

// The greens and browns every plant shares, whatever its own colour.
constexpr Color kLeafGreen{0.36f, 0.72f, 0.3f, 1};
constexpr Color kStemBrown{0.42f, 0.27f, 0.15f, 1};
constexpr Color kSoil{0.45f, 0.3f, 0.18f, 1};
constexpr Color kPollen{1, 0.84f, 0.3f, 1};

// A leaf from its base to its tip with a midrib and a pair of veins.
void LeafAt(ArtBrush& brush, Vec2 base, Vec2 tip, float width, Color color) {
  brush.Body({shapes::Lens(base, tip, width)}, color);
  const Color vein = engine::Tint(color, 0.45f);
  brush.Line({base, tip}, 0.025f, vein);
  const Vec2 along = tip - base, side = Vec2{-along.y, along.x} * 0.22f;
  for (float t : {0.35f, 0.6f}) {
    const Vec2 p = base + along * t;
    brush.Line({p, p + along * 0.18f + side}, 0.02f, vein);
    brush.Line({p, p + along * 0.18f - side}, 0.02f, vein);
  }
}

// The wider line goes first and the brown one over it, so half of outlineWidth shows along each
// side as the stem's outline.
void Stem(ArtBrush& brush, const Contour& points, float width) {
  brush.Line(points, width + brush.outlineWidth(), brush.outline());
  brush.Line(points, width, kStemBrown);
}

void Seed(ArtBrush& brush, Color c) {
  const Vec2 from{-0.42f, -0.62f}, to{0.42f, 0.64f};
  brush.Body({shapes::Lens(from, to, 0.4f)}, c);
  brush.Line(PathBuilder(from).QuadTo({0.1f, -0.1f}, to).Build(), 0.03f, engine::Shade(c, 0.55f));
  brush.Fill({shapes::Lens({-0.3f, -0.2f}, {0.05f, 0.42f}, 0.06f)}, engine::Tint(c, 0.5f), 0.6f);
}

void Sprout(ArtBrush& brush, Color c) {
  brush.Body({shapes::Ellipse({0, -0.62f}, {0.62f, 0.2f})}, kSoil);
  // The stem starts inside the soil and ends at y 0.12, just above the leaves' common base at 0.1,
  // so the leaves painted next cover the join.
  Stem(brush, PathBuilder({0, -0.55f}).QuadTo({-0.06f, -0.2f}, {0, 0.12f}).Build(), 0.09f);
  LeafAt(brush, {0, 0.1f}, {-0.6f, 0.52f}, 0.2f, c);
  LeafAt(brush, {0, 0.1f}, {0.64f, 0.42f}, 0.22f, c);
}

void Leaf(ArtBrush& brush, Color c) {
  // Ends slightly past the blade's base at (-0.5, -0.52), so that the blade, painted after it,
  // hides the stem's end.
  Stem(brush, {{-0.62f, -0.64f}, {-0.44f, -0.46f}}, 0.08f);
  LeafAt(brush, {-0.5f, -0.52f}, {0.56f, 0.6f}, 0.42f, c);
}

void Bud(ArtBrush& brush, Color c) {
  Stem(brush, {{0, -0.82f}, {0, -0.3f}}, 0.09f);
  // The right side runs down from the tip and the left side back up with x negated; a change to
  // one half needs the same change in the other to keep the bud symmetrical.
  const Contour bud = PathBuilder({0, 0.8f})
                          .CubicTo({0.3f, 0.5f}, {0.52f, 0.0f}, {0.4f, -0.28f})
                          .CubicTo({0.26f, -0.55f}, {-0.26f, -0.55f}, {-0.4f, -0.28f})
                          .CubicTo({-0.52f, 0.0f}, {-0.3f, 0.5f}, {0, 0.8f})
                          .Build();
  brush.Body({bud}, c);
  brush.Line(PathBuilder({0.02f, 0.74f}).QuadTo({-0.3f, 0.1f}, {0.05f, -0.4f}).Build(), 0.03f,
             engine::Shade(c, 0.6f));
  // Painted after the body, so these two leaves wrap the foot of the bud and cover the place where
  // the stem enters it.
  LeafAt(brush, {0, -0.42f}, {-0.48f, -0.08f}, 0.12f, kLeafGreen);
  LeafAt(brush, {0, -0.42f}, {0.48f, -0.08f}, 0.12f, kLeafGreen);
}

void Blossom(ArtBrush& brush, Color c) {
  for (int i = 0; i < 5; ++i) {
    // A quarter turn puts the first petal straight up; the others follow every 72 degrees, at 162,
    // 234, 306 and 18.
    const float a = engine::kTau / 4 + engine::kTau * static_cast<float>(i) / 5;
    const Vec2 tip{0.82f * std::cos(a), 0.82f * std::sin(a)};
    brush.Body({shapes::Lens(tip * 0.08f, tip, 0.27f)}, c);
    brush.Line({tip * 0.3f, tip * 0.75f}, 0.025f, engine::Tint(c, 0.5f));
  }
  // Hides the inner ends of the petals, which start 8% of the way to their tips, about 0.07 from
  // the centre. It has to follow the whole petal loop.
  brush.Body({shapes::Circle({0, 0}, 0.22f)}, kPollen);
  for (int i = 0; i < 6; ++i) {
    const float a = engine::kTau * static_cast<float>(i) / 6;
    brush.Fill({shapes::Circle({0.11f * std::cos(a), 0.11f * std::sin(a)}, 0.03f)}, kStemBrown);
  }
}

void Berries(ArtBrush& brush, Color c) {
  // Listed from back to front: the upper berry comes last and overlaps the two below it.
  const Vec2 berries[] = {{-0.32f, -0.3f}, {0.34f, -0.28f}, {0.01f, 0.16f}};
  for (const Vec2 b : berries) {
    brush.Body({shapes::Circle(b, 0.36f)}, c);
    brush.Fill({shapes::Circle(b + Vec2{-0.12f, 0.13f}, 0.07f)}, {1, 1, 1, 1}, 0.7f);
  }
  LeafAt(brush, {0.0f, 0.48f}, {-0.42f, 0.8f}, 0.12f, kLeafGreen);
  LeafAt(brush, {0.0f, 0.48f}, {0.45f, 0.78f}, 0.12f, kLeafGreen);
}

// An apple-like fruit outline, its top dipped at the stem by `dip`.
Contour Fruit(float dip, float width, float height) {
  // `width` is half the fruit's breadth, reached at y -0.02, and `height` only lifts the
  // shoulders' control points. The apple's 0.76 makes it about 1.52 across. The bottom stays at y
  // -0.68 whatever the arguments, and the left half mirrors the right.
  return PathBuilder({0, dip})
      .CubicTo({0.3f, height + 0.24f}, {width + 0.04f, height + 0.08f}, {width, -0.02f})
      .CubicTo({width - 0.04f, -0.52f}, {0.35f, -0.8f}, {0, -0.68f})
      .CubicTo({-0.35f, -0.8f}, {-width + 0.04f, -0.52f}, {-width, -0.02f})
      .CubicTo({-width - 0.04f, height + 0.08f}, {-0.3f, height + 0.24f}, {0, dip})
      .Build();
}

void Apple(ArtBrush& brush, Color c) {
  brush.Body({Fruit(0.44f, 0.76f, 0.48f)}, c);
  Stem(brush, {{0, 0.42f}, {0.08f, 0.8f}}, 0.07f);
  LeafAt(brush, {0.08f, 0.62f}, {0.46f, 0.72f}, 0.12f, kLeafGreen);
}

void Peach(ArtBrush& brush, Color c) {
  const Contour peach = Fruit(0.5f, 0.72f, 0.44f);
  brush.Body({peach}, c);
  // The blush fills the body's own contour, so it cannot spill over the edge. It fades to the same
  // red at zero alpha, which keeps the hue steady on the way out.
  brush.Fill({peach}, engine::Paint::Radial({0.35f, -0.1f}, 0.6f, {0.95f, 0.35f, 0.3f, 0.55f},
                                            {0.95f, 0.35f, 0.3f, 0}));
  brush.Line(
      PathBuilder({0, 0.48f}).CubicTo({-0.28f, 0.1f}, {-0.22f, -0.4f}, {0.04f, -0.66f}).Build(),
      0.035f, engine::Shade(c, 0.6f));
  LeafAt(brush, {0.02f, 0.5f}, {-0.4f, 0.82f}, 0.13f, kLeafGreen);
}

void Melon(ArtBrush& brush, Color c) {
  const Vec2 left{-0.8f, 0}, right{0.8f, 0};
  brush.Body({shapes::Ellipse({0, 0}, {0.8f, 0.62f})}, c);
  const Color stripe = engine::Shade(c, 0.55f);
  // The stripes share both end points and differ only in width, so they meet at the melon's ends
  // like meridians.
  for (float w : {0.2f, 0.42f, 0.6f})
    brush.Line(shapes::Lens(left, right, w), 0.055f, stripe, true);
  Stem(brush, {{0.78f, 0.02f}, {0.9f, 0.18f}}, 0.06f);
}

void Starfruit(ArtBrush& brush, Color c) {
  const Contour star = shapes::RoundCorners(shapes::Star({0, -0.04f}, 0.84f, 0.46f, 5), 0.12f, 5);
  brush.Body({star}, c);
  const Color ridge = engine::Tint(c, 0.5f);
  for (int i = 0; i < 5; ++i) {
    const float a = engine::kTau / 4 + engine::kTau * static_cast<float>(i) / 5;
    // The -0.04 shifts the ridges to the star's own centre; they reach 0.62, short of the points
    // at 0.84.
    brush.Line({{0, -0.04f}, {0.62f * std::cos(a), 0.62f * std::sin(a) - 0.04f}}, 0.03f, ridge);
  }
  brush.Fill({shapes::Star({0, -0.04f}, 0.2f, 0.1f, 5)}, ridge, 0.8f);
}

}  // namespace

void PaintPlant(ItemMotif motif, ArtBrush& brush, const Color& color, float sheen) {
  // In the order of ItemMotif.
  constexpr void (*kPainters[])(ArtBrush&, Color) = {Seed,    Sprout, Leaf,  Bud,   Blossom,
                                                     Berries, Apple,  Peach, Melon, Starfruit};
  // Melon is 18 - 10 = 8. A motif before Seed wraps round to a huge unsigned value, which the
  // std::min below turns into the last painter, Starfruit, instead of reading past the table.
  const size_t index = static_cast<size_t>(motif) - static_cast<size_t>(ItemMotif::Seed);
  kPainters[std::min(index, std::size(kPainters) - 1)](brush, color);
  brush.Sheen({-0.3f, 0.3f}, {0.24f, 0.16f}, sheen * 0.8f);
}
