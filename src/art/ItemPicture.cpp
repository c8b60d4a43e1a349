/*
 * Paints an item's picture from back to front: the glow or ring of its grade, then the motif, then
 * the sparkles of an Epic item. The constructor copies the look and derives the key once; Paint
 * reads just those stored members. Rings and motif share one coordinate system centred on the
 * origin, and the rings stay outside the motif's circle of radius 0.8.
 */
#include "art/ItemPicture.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "art/ArtBrush.h"
#include "platform/paint/Rasteriser.h"

using engine::Color;
using engine::Paint;
using engine::Vec2;
namespace shapes = engine::shapes;

namespace {

// The ring around a Rare or Epic item, just outside the motif's circle.
constexpr float kRingRadius = 0.88f;
constexpr float kRareRingWidth = 0.07f;
constexpr float kEpicRingWidth = 0.04f;
// The glow is full up to this radius, then fades out to the picture's edge.
constexpr float kGlowFull = 0.55f;
constexpr Vec2 kSparkles[] = {{-0.7f, 0.64f}, {0.74f, 0.56f}, {-0.66f, -0.7f}};

// Each value gets three decimals, so 0.5 becomes ":0.500", and values that round alike give the
// same key.
std::string Describe(const char* kind, std::initializer_list<float> values) {
  std::string key = kind;
  char part[24];
  for (float v : values) {
    std::snprintf(part, sizeof part, ":%.3f", v);
    key += part;
  }
  return key;
}

}  // namespace

ItemPicture::ItemPicture(ItemMotif motif, Color color, Finish finish, const ItemArtLook& look)
    : _motif(motif), _color(color), _finish(finish), _look(look) {
  // Painting does not read the tiers, so the stored copy drops them.
  _look.tiers.clear();
  const Color& o = look.outline;
  _key = "item:" + std::string(ItemMotifName(motif)) +
         Describe("", {static_cast<float>(finish), color.r, color.g, color.b, color.a, o.r, o.g,
                       o.b, look.outlineWidth, look.highlight, look.rareRing.r, look.rareRing.g,
                       look.rareRing.b, look.epicGlow.r, look.epicGlow.g, look.epicGlow.b,
                       look.epicGlow.a, look.badgeAt.x, look.badgeAt.y});
}

void ItemPicture::Paint(engine::PaintCanvas& canvas) const {
  if (_finish == Finish::Epic) PaintGlow(canvas);
  if (_finish == Finish::Rare) PaintRing(canvas, _look.rareRing, kRareRingWidth);
  if (_finish == Finish::Epic)
    PaintRing(canvas, engine::Tint(_look.epicGlow, 0.3f), kEpicRingWidth);
  ArtBrush brush(canvas, _look.outline, _look.outlineWidth);
  PaintMotif(_motif, brush, _color, _look.highlight);
  // Sparkles come last to lie over the motif, and shrink in table order: 0.16, 0.13, 0.10.
  if (_finish == Finish::Epic)
    for (size_t i = 0; i < std::size(kSparkles); ++i)
      brush.Sparkle(kSparkles[i], 0.16f - 0.03f * static_cast<float>(i), {1, 1, 0.92f, 1});
}

void ItemPicture::PaintGlow(engine::PaintCanvas& canvas) const {
  const Color glow = _look.epicGlow;
  engine::Rasteriser::Fill(canvas, shapes::Circle({0, 0}, 1),
                           Paint::Radial({0, 0}, 1, glow, engine::WithAlpha(glow, 0), kGlowFull));
}

void ItemPicture::PaintRing(engine::PaintCanvas& canvas, Color color, float width) const {
  engine::Rasteriser::Fill(canvas, shapes::Ring({0, 0}, kRingRadius + width, kRingRadius - width),
                           Paint::Solid(_look.outline));
  // The coloured band takes the middle 60% of the outline band and leaves a rim at both edges. For
  // the Rare width of 0.07 the outline spans radii 0.81 to 0.95 and the colour 0.838 to 0.922.
  engine::Rasteriser::Fill(
      canvas, shapes::Ring({0, 0}, kRingRadius + width * 0.6f, kRingRadius - width * 0.6f),
      Paint::Linear({0, 1}, engine::Tint(color, 0.4f), {0, -1}, engine::Shade(color, 0.7f)));
}
