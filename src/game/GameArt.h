#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/ArtLook.h"
#include "platform/render/Picture.h"

// The pictures the scene gives its items and crates, from the look section: a grade's picture
// by its tier (the run of grades sharing its name) and its place in that run, a crate's by its
// type's emblem and colour.
namespace game_art {

// The pictures of a world's grades, in grade order; `colors` are the grades' own colours, used
// for a tier the look does not name.
std::vector<std::shared_ptr<const engine::Picture>> GradePictures(
    const ItemArtLook& look, const std::vector<std::string>& names,
    const std::vector<engine::Color>& colors);

// The plate under an item's grade number.
std::shared_ptr<const engine::Picture> BadgeOf(const ItemArtLook& look);

std::shared_ptr<const engine::Picture> CratePictureOf(const CrateArtLook& look,
                                                      const std::string& typeName,
                                                      engine::Color body);
std::shared_ptr<const engine::Picture> CrateLidOf(const CrateArtLook& look,
                                                  const std::string& typeName, engine::Color body);

}  // namespace game_art
