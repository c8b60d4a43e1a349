/*
 * Builds item and crate pictures from the look settings, filling gaps with defaults. Grades are
 * walked in order, because a tier is found by comparing each name with the one before it. Crate
 * bodies and lids share one emblem lookup, so the two parts match.
 */
#include "game/GameArt.h"

#include <algorithm>

#include "art/CratePicture.h"
#include "art/EffectPictures.h"
#include "art/ItemMotif.h"
#include "art/ItemPicture.h"

namespace game_art {
namespace {

// A type the look does not list gets an empty emblem name.
std::string EmblemOf(const CrateArtLook& look, const std::string& typeName) {
  auto found = look.emblems.find(typeName);
  return found == look.emblems.end() ? std::string() : found->second;
}

}  // namespace

std::vector<std::shared_ptr<const engine::Picture>> GradePictures(
    const ItemArtLook& look, const std::vector<std::string>& names,
    const std::vector<engine::Color>& colors) {
  std::vector<std::shared_ptr<const engine::Picture>> pictures;
  int tier = -1, inTier = 0;
  for (size_t g = 0; g < names.size(); ++g) {
    // Names A, A, B give tiers 0, 0, 1 and places 0, 1, 0. Only neighbours are compared, so a name
    // that returns later opens a new tier.
    if (g == 0 || names[g] != names[g - 1]) {
      ++tier;
      inTier = 0;
    } else {
      ++inTier;
    }
    TierLook tierLook{std::string(ItemMotifName(FallbackMotif(tier))),
                      g < colors.size() ? colors[g] : engine::Color{}};
    // A look entry replaces motif and colour together, so the grade's own colour no longer counts.
    if (auto found = look.tiers.find(names[g]); found != look.tiers.end()) tierLook = found->second;
    // The third grade of a tier and those after it share finish 2.
    const auto finish = static_cast<ItemPicture::Finish>(std::min(inTier, 2));
    // A motif name that is not recognised falls back to the tier's default motif.
    pictures.push_back(
        std::make_shared<ItemPicture>(ItemMotifNamed(tierLook.motif).value_or(FallbackMotif(tier)),
                                      tierLook.color, finish, look));
  }
  return pictures;
}

std::shared_ptr<const engine::Picture> BadgeOf(const ItemArtLook& look) {
  return std::make_shared<EffectPicture>(EffectPicture::Kind::Badge, look.badge);
}

std::shared_ptr<const engine::Picture> CratePictureOf(const CrateArtLook& look,
                                                      const std::string& typeName,
                                                      engine::Color body) {
  return std::make_shared<CratePicture>(EmblemOf(look, typeName), body, look);
}

std::shared_ptr<const engine::Picture> CrateLidOf(const CrateArtLook& look,
                                                  const std::string& typeName, engine::Color body) {
  return std::make_shared<CratePicture>(EmblemOf(look, typeName), body, look,
                                        CratePicture::Part::Lid);
}

}  // namespace game_art
