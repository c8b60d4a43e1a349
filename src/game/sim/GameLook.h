#pragma once

#include <optional>
#include <string>
#include <vector>

// What a bot sees on the screen of a world, read from the game's controllers (looking changes
// nothing). Places in the order of the automation's place indices.
namespace game_look {

inline constexpr int kEmptyPlace = -1;
inline constexpr int kCratePlace = -2;
inline constexpr int kLandingCrate = -3;  // still dropping: a tap does not open it yet

// The shown world's name, empty when none is shown.
std::string ShownWorld();
// Each place of the world: an item's grade, kEmptyPlace, kCratePlace or kLandingCrate.
std::vector<int> PlaceContents(const std::string& world);
// The highest grade of the world's table: such items do not merge.
int TopGrade(const std::string& world);
// Of the grades the shop offers now whose price the coins reach, the lowest, or the highest with
// `highest`; none when the coins reach no price.
std::optional<int> AffordableGrade(const std::string& world, bool highest);
// The coins-per-second booster can be started or extended with a video now.
bool IsCoinsBoosterOffered(const std::string& world);
// The autoplay booster is ready to be started with a video.
bool IsAutoplayReady(const std::string& world);
// The world's button is shown (its dependent world has reached the level).
bool IsWorldUnlocked(const std::string& world);

}  // namespace game_look
