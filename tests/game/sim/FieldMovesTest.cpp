/*
 * Checks the search for mergeable pairs, crates and free places on plain lists of grades, with E
 * and C marking empty and crate places.
 */
#include <gtest/gtest.h>

#include "game/sim/FieldMoves.h"
#include "game/sim/GameLook.h"

namespace {

constexpr int E = game_look::kEmptyPlace;
constexpr int C = game_look::kCratePlace;

TEST(FieldMoves, FindsTheLowestOrTheHighestPairBelowTheTopGrade) {
  // Grade 1 lies at 2 and 5, grade 3 at 0 and 4, and the 9s are already the top grade. The lowest
  // pair is therefore (5, 2) and the highest (4, 0), later index first.
  const std::vector<int> places{3, E, 1, C, 3, 1, 9, 9, 5};
  EXPECT_EQ(field_moves::MergePair(places, 9), (std::pair{5, 2}));
  EXPECT_EQ(field_moves::MergePair(places, 9, true), (std::pair{4, 0}));
  EXPECT_EQ(field_moves::MergePair({9, 9, C, C, E, E}, 9), std::nullopt);
  EXPECT_EQ(field_moves::MergePair({}, 9), std::nullopt);
}

TEST(FieldMoves, FindsCratesAndFreePlaces) {
  EXPECT_EQ(field_moves::FirstCrate({0, E, C, C}), 2);
  EXPECT_EQ(field_moves::FirstCrate({0, E}), std::nullopt);
  EXPECT_EQ(field_moves::FreePlaces({0, E, C, E}), 2);
}

}  // namespace
