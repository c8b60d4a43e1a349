#pragma once

#include <optional>
#include <utility>
#include <vector>

// Moves a bot finds on a field's place contents (see game_look::PlaceContents).
namespace field_moves {

// The first place holding a crate.
std::optional<int> FirstCrate(const std::vector<int>& places);
// Two places with items of the same grade below `topGrade`: the pair of the lowest grade, or of
// the highest with `highest`; the item dragged first, its partner second.
std::optional<std::pair<int, int>> MergePair(const std::vector<int>& places, int topGrade,
                                             bool highest = false);
int FreePlaces(const std::vector<int>& places);

}  // namespace field_moves
