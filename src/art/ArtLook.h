#pragma once

#include <map>
#include <string>

#include "platform/engine/Math.h"

// The look of one tier of items (the grades that share a name): its motif (see ItemMotif) and its
// main colour, from which the painting takes its light and dark shades.
struct TierLook {
  std::string motif;
  engine::Color color{0.6f, 0.6f, 0.6f, 1};
};

// How items are painted. Lengths are in the picture's unit square (it spans -1..1 each way).
struct ItemArtLook {
  engine::Color outline{0.1f, 0.08f, 0.14f, 1};
  float outlineWidth = 0.07f;
  // The white sheen on the upper left, 0 (none) to 1.
  float highlight = 0.6f;
  // The second grade of a tier ("Rare") wears a ring; the third ("Epic") a glow and sparkles.
  engine::Color rareRing{1, 0.86f, 0.42f, 1};
  engine::Color epicGlow{1, 0.78f, 0.3f, 0.9f};
  // The badge the grade number sits on, its radius and where it is (the lower right).
  engine::Color badge{0.08f, 0.09f, 0.15f, 1};
  float badgeRadius = 0.3f;
  engine::Vec2 badgeAt{0.62f, -0.62f};
  // The grade number's letter height on the badge, in the item's own units.
  float labelHeight = 0.3f;
  // Tier looks by grade name; a name without one gets a motif by its place in the world's list.
  std::map<std::string, TierLook> tiers;
};

// How crates are painted: the bands' and the outline's colours, how much darker the lid is, and
// each crate type's emblem ("clock", "coin", "question", "bow", "play", "arrow"), by type name.
// The body's colour is the crate type's own.
struct CrateArtLook {
  engine::Color band{0.95f, 0.8f, 0.35f, 1};
  engine::Color outline{0.12f, 0.08f, 0.06f, 1};
  float lidShade = 0.8f;
  std::map<std::string, std::string> emblems{
      {"Box", "clock"},   {"BoxShop", "coin"},          {"BoxMystery", "question"},
      {"BoxGift", "bow"}, {"BoxRewardedVideo", "play"}, {"BetterBox", "arrow"}};
};
