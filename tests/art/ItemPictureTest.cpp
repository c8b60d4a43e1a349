/*
 * Checks item pictures by painting them onto a small canvas and measuring the pixels, with no
 * stored reference images. MaskDifference compares whole silhouettes, while CoverageBetween looks
 * for paint in a ring around the centre. The motif tests walk every motif up to kItemMotifCount,
 * so a new one is covered without a change here. The last two tests paint nothing and check only
 * the key and the label's anchor.
 */
#include "art/ItemPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/paint/PaintCanvas.h"

namespace {

constexpr int kItemSide = 64;
constexpr engine::Color kColor{0.3f, 0.6f, 0.9f, 1};

engine::PaintCanvas PaintedItem(const ItemPicture& picture) {
  engine::PaintCanvas canvas(kItemSide, kItemSide);
  picture.Paint(canvas);
  return canvas;
}

// The mean difference of two canvases' coverage, 0..1.
float MaskDifference(const engine::PaintCanvas& a, const engine::PaintCanvas& b) {
  float sum = 0;
  // Only alpha is compared, so the motifs must differ in outline and not merely in shading.
  for (int y = 0; y < kItemSide; ++y)
    for (int x = 0; x < kItemSide; ++x) sum += std::fabs(a.At(x, y).a - b.At(x, y).a);
  return sum / (kItemSide * kItemSide);
}

// The largest coverage at a distance from the centre between `from` and `to` (unit square).
float CoverageBetween(const engine::PaintCanvas& canvas, float from, float to) {
  float most = 0;
  for (int y = 0; y < kItemSide; ++y)
    for (int x = 0; x < kItemSide; ++x) {
      // Distance is taken from the pixel's place in the picture's own coordinates, so the limits
      // do not depend on kItemSide.
      const float r = canvas.UnitOf(static_cast<float>(x), static_cast<float>(y)).Length();
      if (r >= from && r <= to) most = std::max(most, canvas.At(x, y).a);
    }
  return most;
}

ItemPicture Plain(ItemMotif motif) {
  ItemArtLook look;
  return ItemPicture(motif, kColor, ItemPicture::Finish::Plain, look);
}

TEST(ItemPicture, EveryMotifHasASilhouetteOfItsOwn) {
  std::vector<engine::PaintCanvas> masks;
  for (int m = 0; m < kItemMotifCount; ++m)
    masks.push_back(PaintedItem(Plain(static_cast<ItemMotif>(m))));
  // Each pair is compared once. On 64x64 pixels a mean of 0.04 means a total difference of about
  // 164 fully covered pixels.
  for (int a = 0; a < kItemMotifCount; ++a)
    for (int b = a + 1; b < kItemMotifCount; ++b)
      EXPECT_GT(MaskDifference(masks[a], masks[b]), 0.04f)
          << ItemMotifName(static_cast<ItemMotif>(a)) << " and "
          << ItemMotifName(static_cast<ItemMotif>(b));
}

TEST(ItemPicture, EveryMotifStaysInsideItsCircleLeavingRoomForTheRing) {
  for (int m = 0; m < kItemMotifCount; ++m) {
    const auto motif = static_cast<ItemMotif>(m);
    const engine::PaintCanvas canvas = PaintedItem(Plain(motif));
    // CoverageBetween gives a maximum, so one opaque pixel near the centre satisfies this check,
    // while the next one fails on a single painted pixel near or past the edge.
    EXPECT_GT(CoverageBetween(canvas, 0, 0.3f), 0.99f) << ItemMotifName(motif);
    EXPECT_LT(CoverageBetween(canvas, 0.99f, 2), 0.01f) << ItemMotifName(motif);
  }
}

TEST(ItemPicture, TheRareGradeWearsARingAndTheEpicGradeAGlow) {
  ItemArtLook look;
  const auto paint = [&](ItemPicture::Finish finish) {
    return PaintedItem(ItemPicture(ItemMotif::Stone, kColor, finish, look));
  };
  const engine::PaintCanvas plain = paint(ItemPicture::Finish::Plain);
  const engine::PaintCanvas rare = paint(ItemPicture::Finish::Rare);
  const engine::PaintCanvas epic = paint(ItemPicture::Finish::Epic);
  // The stone is wider than tall: above and below it, the ring's band is clear for a plain one.
  const auto bandAbove = [](const engine::PaintCanvas& c) {
    // The middle column, in row 3 of 64 (64 * 0.05 = 3.2, cut to 3).
    return c.At(kItemSide / 2, static_cast<int>(kItemSide * 0.05f)).a;
  };
  EXPECT_LT(bandAbove(plain), 0.05f);
  EXPECT_GT(bandAbove(rare), 0.9f);
  EXPECT_GT(bandAbove(epic), 0.5f);
  // The glow reaches beyond the ring, towards the corners.
  EXPECT_LT(CoverageBetween(rare, 1.0f, 1.05f), 0.05f);
  // Again a maximum: one faintly covered pixel in this band is enough.
  EXPECT_GT(CoverageBetween(epic, 0.96f, 1.0f), 0.02f);
}

TEST(ItemPicture, PicturesAlikeShareAKeyAndAnyDifferenceChangesIt) {
  ItemArtLook look;
  ItemArtLook wider = look;
  // Only the outline differs from the default look, which shows that the look's own values count
  // in the key.
  wider.outlineWidth *= 2;
  const std::string key =
      ItemPicture(ItemMotif::Leaf, kColor, ItemPicture::Finish::Rare, look).key();
  EXPECT_EQ(ItemPicture(ItemMotif::Leaf, kColor, ItemPicture::Finish::Rare, look).key(), key);
  // Each entry after the first changes one thing: motif, colour (blue 0.9 to 0.8), finish or look.
  // A set drops duplicates, so five keys remain only if all of them differ.
  const std::set<std::string> keys{
      key, ItemPicture(ItemMotif::Bud, kColor, ItemPicture::Finish::Rare, look).key(),
      ItemPicture(ItemMotif::Leaf, {0.3f, 0.6f, 0.8f, 1}, ItemPicture::Finish::Rare, look).key(),
      ItemPicture(ItemMotif::Leaf, kColor, ItemPicture::Finish::Epic, look).key(),
      ItemPicture(ItemMotif::Leaf, kColor, ItemPicture::Finish::Rare, wider).key()};
  EXPECT_EQ(keys.size(), 5u);
}

TEST(ItemPicture, TheNumberGoesWhereTheLookPutsTheBadge) {
  ItemArtLook look;
  look.badgeAt = {0.5f, -0.6f};
  EXPECT_EQ(ItemPicture(ItemMotif::Apple, kColor, ItemPicture::Finish::Plain, look).labelAnchor(),
            (engine::Vec2{0.5f, -0.6f}));
}

}  // namespace
