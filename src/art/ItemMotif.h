#pragma once

#include <optional>
#include <string>
#include <string_view>

class ArtBrush;

namespace engine {
struct Color;
}

// The silhouettes and motifs items are painted with: gems cut with facets for the first world,
// plants with leaves and petals for the second.
enum class ItemMotif {
  Stone,
  Crystal,
  Drop,
  Disc,
  Trillion,
  Opal,
  Brilliant,
  Cushion,
  Heart,
  StepCut,
  Seed,
  Sprout,
  Leaf,
  Bud,
  Blossom,
  Berries,
  Apple,
  Peach,
  Melon,
  Starfruit,
};

inline constexpr int kItemMotifCount = 20;

// The motif's name in the scene ("stone", "stepCut", ...).
std::string_view ItemMotifName(ItemMotif motif);
std::optional<ItemMotif> ItemMotifNamed(std::string_view name);
// A motif for a tier that the look does not name: by the tier's place in its world.
ItemMotif FallbackMotif(int tierIndex);

// Paints the motif's body, details and sheen in `color`, within a circle of radius 0.8.
void PaintMotif(ItemMotif motif, ArtBrush& brush, const engine::Color& color, float sheen);
// The gems' and the plants' painters, one per motif.
void PaintGem(ItemMotif motif, ArtBrush& brush, const engine::Color& color, float sheen);
void PaintPlant(ItemMotif motif, ArtBrush& brush, const engine::Color& color, float sheen);
