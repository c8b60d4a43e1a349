/*
 * Searches a list of place contents, where an item is its grade and negative values mark crates
 * and empty places, for a crate to open, a pair to merge and the room left. The list is only read;
 * the places returned are indices into it.
 */
#include "game/sim/FieldMoves.h"

#include <algorithm>
#include <vector>

#include "game/sim/GameLook.h"

namespace field_moves {

std::optional<int> FirstCrate(const std::vector<int>& places) {
  // A crate still landing has a value of its own and is not found here.
  auto it = std::find(places.begin(), places.end(), game_look::kCratePlace);
  if (it == places.end()) return std::nullopt;
  return static_cast<int>(it - places.begin());
}

std::optional<std::pair<int, int>> MergePair(const std::vector<int>& places, int topGrade,
                                             bool highest) {
  std::optional<std::pair<int, int>> best;
  // Also guards the vector below: a negative topGrade cast to size_t would ask for a huge size.
  if (topGrade <= 0) return best;
  std::vector<int> firstOfGrade(static_cast<size_t>(topGrade), -1);  // place index, by grade
  int bestGrade = 0;
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    const int grade = places[i];
    // Skips crates, empty places and items of the top grade, and keeps the index below in range.
    if (grade < 0 || grade >= topGrade) continue;
    int& first = firstOfGrade[static_cast<size_t>(grade)];
    if (first < 0) {
      first = i;
      continue;
    }
    // With places {2, 0, 2, 0} and topGrade 5, the pair (2, 0) of grade 2 is found first, then (3,
    // 1) of grade 0 replaces it unless highest is set. The comparison is strict, so a further item
    // of the same grade does not change the pair.
    if (!best || (highest ? grade > bestGrade : grade < bestGrade)) {
      best = std::pair{i, first};
      bestGrade = grade;
    }
  }
  return best;
}

int FreePlaces(const std::vector<int>& places) {
  return static_cast<int>(std::count(places.begin(), places.end(), game_look::kEmptyPlace));
}

}  // namespace field_moves
