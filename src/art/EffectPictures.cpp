/*
 * Paints the effect pictures, with one local function for each kind, chosen by a switch. The
 * constructor fixes the kind, the colour and the key, and Paint changes nothing in the object. The
 * ring, burst and badge are filled directly, since they have no outline; the coin and star go
 * through a brush for their outlined bodies and sheen.
 */
#include "art/EffectPictures.h"

#include <cmath>
#include <cstdio>

#include "art/ArtBrush.h"
#include "platform/paint/Rasteriser.h"

using engine::Color;
using engine::Paint;
using engine::Vec2;
namespace shapes = engine::shapes;

namespace {

constexpr int kRays = 12;
constexpr Color kCoinOutline{0.45f, 0.28f, 0.05f, 1};
constexpr Color kBadgeRim{1, 1, 1, 0.85f};

void Ring(engine::PaintCanvas& canvas, Color c) {
  // The gradient starts at the centre, not at the hole. For an opaque colour the inner edge at
  // 0.78 is therefore already about 0.85 opaque.
  engine::Rasteriser::Fill(canvas, shapes::Ring({0, 0}, 0.96f, 0.78f),
                           Paint::Radial({0, 0}, 0.96f, engine::WithAlpha(c, 0.2f), c));
}

void Burst(engine::PaintCanvas& canvas, Color c) {
  for (int i = 0; i < kRays; ++i) {
    const float a = engine::kTau * static_cast<float>(i) / kRays;
    // Even rays are long and odd ones short, so kRays has to stay even for them to alternate all
    // the way round.
    const float length = i % 2 == 0 ? 0.98f : 0.7f;
    // The side vector is the direction turned by a quarter, which makes each ray 0.14 wide at its
    // base.
    const Vec2 d{std::cos(a), std::sin(a)}, side{-d.y * 0.07f, d.x * 0.07f};
    engine::Rasteriser::Fill(canvas, engine::Contour{d * 0.3f - side, d * length, d * 0.3f + side},
                             Paint::Linear(d * 0.3f, c, d * length, engine::WithAlpha(c, 0)));
  }
  // The glow comes last and reaches just past the corners of the ray bases, which lie about 0.31
  // from the centre.
  engine::Rasteriser::Fill(canvas, shapes::Circle({0, 0}, 0.32f),
                           Paint::Radial({0, 0}, 0.32f, {1, 1, 1, 0.9f}, engine::WithAlpha(c, 0)));
}

void Coin(engine::PaintCanvas& canvas, Color c) {
  ArtBrush brush(canvas, kCoinOutline, 0.12f);
  brush.Body({shapes::Circle({0, 0}, 0.86f)}, c);
  brush.Line(shapes::Circle({0, 0}, 0.6f), 0.08f, engine::Shade(c, 0.7f), true);
  brush.Fill({shapes::Star({0, 0}, 0.4f, 0.18f, 5)}, engine::Tint(c, 0.55f));
  brush.Sheen({-0.3f, 0.35f}, {0.3f, 0.2f}, 0.7f);
}

void Badge(engine::PaintCanvas& canvas, Color c) {
  engine::Rasteriser::Fill(canvas, shapes::Circle({0, 0}, 0.84f), Paint::Solid(c));
  // The rim's inner radius equals the plate's radius, so the half-clear white does not lie over
  // the plate's colour.
  engine::Rasteriser::Fill(canvas, shapes::Ring({0, 0}, 0.98f, 0.84f), Paint::Solid(kBadgeRim));
}

void Star(engine::PaintCanvas& canvas, Color c) {
  // The outline is a dark shade of the star's own colour, while the coin has a fixed one.
  ArtBrush brush(canvas, engine::Shade(c, 0.45f), 0.08f);
  brush.Body({shapes::RoundCorners(shapes::Star({0, -0.04f}, 0.92f, 0.44f, 5), 0.08f, 4)}, c);
  brush.Sheen({-0.2f, 0.3f}, {0.3f, 0.2f}, 0.6f);
}

}  // namespace

EffectPicture::EffectPicture(Kind kind, Color color) : _kind(kind), _color(color) {
  char key[96];
  // The kind enters as its number in the enum, so a red, a green and a badge each get keys of
  // their own.
  std::snprintf(key, sizeof key, "effect:%d:%.3f:%.3f:%.3f:%.3f", static_cast<int>(kind), color.r,
                color.g, color.b, color.a);
  _key = key;
}

void EffectPicture::Paint(engine::PaintCanvas& canvas) const {
  // A new kind needs a case here; without one its picture stays empty.
  switch (_kind) {
    case Kind::Ring:
      Ring(canvas, _color);
      break;
    case Kind::Burst:
      Burst(canvas, _color);
      break;
    case Kind::Coin:
      Coin(canvas, _color);
      break;
    case Kind::Badge:
      Badge(canvas, _color);
      break;
    case Kind::Star:
      Star(canvas, _color);
      break;
  }
}
