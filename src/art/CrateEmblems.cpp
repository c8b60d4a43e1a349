/*
 * Paints the small emblems that tell crate types apart, choosing the painter by name. Each painter
 * gets a centre and a radius and places its shapes as shares of that radius, while several line
 * widths are fixed. Shapes are laid from back to front through the shared brush, whose outline
 * colour and width they take over.
 */
#include <cmath>

#include "art/ArtBrush.h"
#include "art/CratePicture.h"

using engine::Color;
using engine::PathBuilder;
using engine::Vec2;
namespace shapes = engine::shapes;

namespace {

constexpr Color kPlate{0.97f, 0.95f, 0.88f, 1};
constexpr Color kInk{0.14f, 0.1f, 0.1f, 1};
constexpr Color kGold{1, 0.8f, 0.22f, 1};
constexpr Color kUpGreen{0.45f, 0.95f, 0.4f, 1};

void Plate(ArtBrush& brush, Vec2 at, float r) {
  brush.Body({shapes::Circle(at, r)}, kPlate);
}

void Clock(ArtBrush& brush, Vec2 at, float r) {
  Plate(brush, at, r);
  // Ticks start at 0.72 of the radius and run inwards. Those at i = 0, 3, 6 and 9 end at 0.5, the
  // others at 0.62, so the quarter hours are longer.
  for (int i = 0; i < 12; ++i) {
    const float a = engine::kTau * static_cast<float>(i) / 12;
    const Vec2 d{std::cos(a), std::sin(a)};
    brush.Line({at + d * (r * 0.72f), at + d * (r * (i % 3 == 0 ? 0.5f : 0.62f))}, 0.025f, kInk);
  }
  // The long hand points to twelve and the short one to about four.
  brush.Line({at, at + Vec2{0, r * 0.6f}}, 0.05f, kInk);
  brush.Line({at, at + Vec2{r * 0.42f, -r * 0.2f}}, 0.05f, kInk);
}

void Coin(ArtBrush& brush, Vec2 at, float r) {
  brush.Body({shapes::Circle(at, r)}, kGold);
  brush.Line(shapes::Circle(at, r * 0.72f), 0.03f, engine::Shade(kGold, 0.7f), true);
  brush.Fill({shapes::Star(at, r * 0.5f, r * 0.22f, 5)}, engine::Tint(kGold, 0.5f));
}

void Question(ArtBrush& brush, Vec2 at, float r) {
  // The hook starts at the left, bends over the top and ends in a short stem; the dot below is a
  // shape of its own.
  const engine::Contour mark =
      PathBuilder(at + Vec2{-r * 0.38f, r * 0.28f})
          .CubicTo(at + Vec2{-r * 0.36f, r * 0.78f}, at + Vec2{r * 0.42f, r * 0.78f},
                   at + Vec2{r * 0.4f, r * 0.3f})
          .QuadTo(at + Vec2{r * 0.38f, r * 0.02f}, at + Vec2{0, -r * 0.12f})
          .LineTo(at + Vec2{0, -r * 0.32f})
          .Build();
  // Line draws no outline, so a wider stroke goes underneath. It shows by half the outline width
  // on each side, 0.03 for a width of 0.06.
  brush.Line(mark, r * 0.3f + brush.outlineWidth(), brush.outline());
  brush.Line(mark, r * 0.3f, kGold);
  brush.Body({shapes::Circle(at + Vec2{0, -r * 0.66f}, r * 0.15f)}, kGold);
}

void Bow(ArtBrush& brush, Vec2 at, float r, Color band) {
  brush.Body({shapes::Lens(at, at + Vec2{-r * 1.1f, r * 0.35f}, r * 0.32f)}, band);
  brush.Body({shapes::Lens(at, at + Vec2{r * 1.1f, r * 0.35f}, r * 0.32f)}, band);
  // The knot comes last to cover the point where both loops meet.
  brush.Body({shapes::Circle(at, r * 0.22f)}, engine::Shade(band, 0.85f));
}

void Play(ArtBrush& brush, Vec2 at, float r) {
  brush.Body({shapes::Circle(at, r)}, kInk);
  brush.Fill(
      {shapes::RoundCorners(shapes::Polygon(at + Vec2{r * 0.1f, 0}, {r * 0.55f, r * 0.55f}, 3, 0),
                            r * 0.08f, 3)},
      kPlate);
}

void Arrow(ArtBrush& brush, Vec2 at, float r) {
  // The tips lie at 0.18 and 0.68 of the radius above the centre. The upper chevron is painted
  // second and so lies over the lower one.
  for (float dy : {-0.32f, 0.18f}) {
    const Vec2 tip = at + Vec2{0, r * (dy + 0.5f)};
    const engine::Contour chevron{tip + Vec2{-r * 0.7f, -r * 0.45f}, tip,
                                  tip + Vec2{r * 0.7f, -r * 0.45f}};
    brush.Line(chevron, r * 0.3f + brush.outlineWidth(), brush.outline());
    brush.Line(chevron, r * 0.3f, kUpGreen);
  }
}

}  // namespace

// A name that matches none of these paints nothing. Only the bow uses the band colour.
void PaintCrateEmblem(ArtBrush& brush, const std::string& emblem, Vec2 at, float radius,
                      Color band) {
  if (emblem == "clock") Clock(brush, at, radius);
  if (emblem == "coin") Coin(brush, at, radius);
  if (emblem == "question") Question(brush, at, radius);
  if (emblem == "bow") Bow(brush, at, radius, band);
  if (emblem == "play") Play(brush, at, radius);
  if (emblem == "arrow") Arrow(brush, at, radius);
}
