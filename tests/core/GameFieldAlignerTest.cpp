/*
 * Checks how places are arranged in rows: how many stand in a row, where each one goes, and when
 * the layout is renewed. The tests hang bare objects under a field object that carries the
 * aligner, and read the positions back in child order. Most call Align directly, while the last
 * lets time pass to show that the component does it by itself.
 */
#include "core/GameFieldAligner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "support/ParamName.h"
#include "support/TestEngine.h"

using engine::Vec3;

namespace {

// The positions are listed in child order, one for each place.
struct LayoutCase {
  int places;
  int perRow;
  std::vector<Vec3> positions;  // x, y; z follows from y
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.places << " places";
}

class GameFieldAlignerTest : public testing_support::EngineTest,
                             public testing::WithParamInterface<LayoutCase> {};

// Spacing (2, 2): columns at -2, 0, 2 for three per row; rows 0, 1, 2 at y 1, -1, 3.
TEST_P(GameFieldAlignerTest, LaysPlacesOutInRowsFromTheCentreLine) {
  const LayoutCase& c = GetParam();
  engine::GameObject* field = engine.CreateGameObject("Field");
  auto* aligner = field->AddComponent<GameFieldAligner>();
  aligner->spacing = {2, 2};
  for (int i = 0; i < c.places; ++i) engine.CreateGameObject("Place", field);
  aligner->Align();
  EXPECT_EQ(aligner->itemsHorizontal, c.perRow);
  // Must stop the test on a mismatch, because the loop below indexes the children by the size of
  // the expected list.
  ASSERT_EQ(field->children().size(), c.positions.size());
  for (size_t i = 0; i < c.positions.size(); ++i) {
    Vec3 p = field->children()[i]->transform().position();
    EXPECT_FLOAT_EQ(p.x, c.positions[i].x) << "place " << i;
    EXPECT_FLOAT_EQ(p.y, c.positions[i].y) << "place " << i;
    // Depth follows height: the row at y 1 gets z -0.99 and the row at y -1 gets -1.01.
    EXPECT_FLOAT_EQ(p.z, c.positions[i].y * 0.01f - 1) << "place " << i;
  }
}

// A last row that is not full skips half of its empty columns, rounded down. One place in three
// columns skips one and stands at x 0; two in three skip none and stand at -2 and 0; two in four
// skip one and stand at -1 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameFieldAlignerTest,
    testing::Values(LayoutCase{1, 3, {{0, 1}}},
                    LayoutCase{5, 3, {{-2, 1}, {0, 1}, {2, 1}, {-2, -1}, {0, -1}}},
                    LayoutCase{6, 3, {{-2, 1}, {0, 1}, {2, 1}, {-2, -1}, {0, -1}, {2, -1}}},
                    LayoutCase{7, 3, {{-2, 1}, {0, 1}, {2, 1}, {-2, -1}, {0, -1}, {2, -1}, {0, 3}}},
                    LayoutCase{14,
                               4,
                               {{-3, 1},
                                {-1, 1},
                                {1, 1},
                                {3, 1},
                                {-3, -1},
                                {-1, -1},
                                {1, -1},
                                {3, -1},
                                {-3, 3},
                                {-1, 3},
                                {1, 3},
                                {3, 3},
                                {-1, -3},
                                {1, -3}}}),
    testing_support::PrintedName());

class GameFieldAlignerPeriodTest : public testing_support::EngineTest {};

// Places per row: the rounded square root, kept within 3 to 4.
TEST_F(GameFieldAlignerPeriodTest, PlacesPerRowStayWithinTheLimits) {
  engine::GameObject* field = engine.CreateGameObject("Field");
  auto* aligner = field->AddComponent<GameFieldAligner>();
  // The root of 12 is 3.46 and gives 3, that of 13 is 3.61 and gives 4. For 2 places the root
  // rounds to 1 and is raised to 3; for 30 it rounds to 5 and is lowered to 4.
  const std::vector<std::pair<int, int>> cases{{2, 3}, {12, 3}, {13, 4}, {30, 4}, {41, 4}};
  // Carried over from case to case: places are added and not removed, so the counts in the list
  // must rise.
  int made = 0;
  for (auto [places, perRow] : cases) {
    for (; made < places; ++made) engine.CreateGameObject("Place", field);
    aligner->Align();
    EXPECT_EQ(aligner->itemsHorizontal, perRow) << places << " places";
  }
}

TEST_F(GameFieldAlignerPeriodTest, RealignsByItselfAfterMoreThanAThirdOfASecond) {
  engine::GameObject* field = engine.CreateGameObject("Field");
  field->AddComponent<GameFieldAligner>()->spacing = {2, 2};
  engine::GameObject* place = engine.CreateGameObject("Place", field);
  // Far from any spot of the layout, so a realignment is easy to tell.
  place->transform().SetPosition({50, 50, 0});
  Advance(0.25f, 0.05f);
  EXPECT_EQ(place->transform().position(), Vec3(50, 50, 0));
  // Brings the total to 0.35 s, just over a third of a second. A single place then stands in the
  // middle column, at x 0.
  Advance(0.1f, 0.05f);
  EXPECT_FLOAT_EQ(place->transform().position().x, 0);
}

}  // namespace
