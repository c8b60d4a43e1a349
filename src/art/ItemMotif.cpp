/*
 * Converts motifs to and from their scene names and sends each one to the gem or the plant
 * painter. Both the name table and the split between painters rest on the order of ItemMotif.
 */
#include "art/ItemMotif.h"

#include <array>

#include "art/ArtBrush.h"

namespace {

// Entry i names the enumerator of value i, so reordering the enum needs the same reordering here.
constexpr std::array<std::string_view, kItemMotifCount> kMotifNames = {
    "stone",   "crystal", "drop",    "disc",  "trillion", "opal",     "brilliant",
    "cushion", "heart",   "stepCut", "seed",  "sprout",   "leaf",     "bud",
    "blossom", "berries", "apple",   "peach", "melon",    "starfruit"};

}  // namespace

std::string_view ItemMotifName(ItemMotif motif) {
  return kMotifNames[static_cast<size_t>(motif)];
}

std::optional<ItemMotif> ItemMotifNamed(std::string_view name) {
  for (size_t i = 0; i < kMotifNames.size(); ++i)
    if (kMotifNames[i] == name) return static_cast<ItemMotif>(i);
  return std::nullopt;
}

// Wraps round after the last motif: tier 23 gives 23 % 20 = 3, Disc. A negative tier counts as 0,
// Stone.
ItemMotif FallbackMotif(int tierIndex) {
  const int i = tierIndex < 0 ? 0 : tierIndex;
  return static_cast<ItemMotif>(i % kItemMotifCount);
}

void PaintMotif(ItemMotif motif, ArtBrush& brush, const engine::Color& color, float sheen) {
  if (static_cast<int>(motif) < static_cast<int>(ItemMotif::Seed))
    PaintGem(motif, brush, color, sheen);
  else
    PaintPlant(motif, brush, color, sheen);
}
