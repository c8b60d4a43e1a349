/*
 * Checks that the place of the highest-grade item and the places around it earn double, and that
 * this follows the item when it moves or the field is loaded again. After putting items a test
 * runs a frame before it looks, while a move through DropItem shows its result at once. The
 * multiplier on the place is the reference, and the item's own multiplier, its animator flag and
 * the place's effect object have to agree with it. The last test follows the sparks sent out from
 * the top place.
 */
#include "core/ModifierTopItemDoublingCps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "IncomeFixture.h"
#include "core/MovingParticleEffect.h"
#include "platform/render/ParticleSystem.h"
#include "support/ParamName.h"

namespace {

using testing_support::IncomeFixture;

// Six places in two rows of three: 0 1 2 above, 3 4 5 below.
struct NeighbourhoodCase {
  int top;
  // Includes the top place itself, in ascending order.
  std::vector<int> doubled;
};

void PrintTo(const NeighbourhoodCase& c, std::ostream* os) {
  *os << "top item on place " << c.top;
}

class DoublingNeighbourhoodTest : public IncomeFixture,
                                  public testing::WithParamInterface<NeighbourhoodCase> {};

TEST_P(DoublingNeighbourhoodTest, ThePlaceOfTheTopItemAndItsNeighboursEarnDouble) {
  const NeighbourhoodCase& c = GetParam();
  StartWorld();
  PutItem(c.top, 5);
  // The others are all of grade 1, so the top item is unique and the expected set depends on its
  // place alone.
  for (int i = 0; i < 6; ++i)
    if (i != c.top) PutItem(i, 1);
  Frame();
  for (int i = 0; i < 6; ++i) {
    const bool isDoubled = std::count(c.doubled.begin(), c.doubled.end(), i) > 0;
    SCOPED_TRACE(testing::Message() << "place " << i);
    EXPECT_EQ(PlaceMultiplier(PlaceAt(i)), isDoubled ? 2.f : 1.f);
    EXPECT_EQ(PlaceAt(i)->GetItem()->MultiplierPlace(), isDoubled ? 2 : 1);
    EXPECT_EQ(PlaceAt(i)->GetItem()->GetComponent<engine::Animator>()->GetBool(Item::kIsMultiplier),
              isDoubled);
    EXPECT_EQ(PlaceAt(i)->GetComponent<PlaceModifierEffect>()->effectObject()->activeSelf(),
              isDoubled);
  }
}

// Diagonal neighbours count: place 0 reaches 1, 3 and, diagonally, 4. Place 1 is in the middle
// column and so touches the whole field.
INSTANTIATE_TEST_SUITE_P(Places, DoublingNeighbourhoodTest,
                         testing::Values(NeighbourhoodCase{1, {0, 1, 2, 3, 4, 5}},
                                         NeighbourhoodCase{0, {0, 1, 3, 4}},
                                         NeighbourhoodCase{5, {1, 2, 4, 5}}),
                         testing_support::PrintedName());

class DoublingTest : public IncomeFixture {
 protected:
  // Returns indices in ascending order, so the result can be compared directly with a literal
  // list.
  std::vector<int> DoubledPlaces() const {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(field->Places.size()); ++i)
      if (PlaceMultiplier(PlaceAt(i)) > 1) out.push_back(i);
    return out;
  }
};

TEST_F(DoublingTest, MovesWithTheTopItem) {
  StartWorld();
  Item* top = PutItem(0, 4);
  Frame();
  ASSERT_EQ(DoubledPlaces(), (std::vector<int>{0, 1, 3, 4}));
  // Going from place 0 to place 2 takes the doubling from 0 and 3 and gives it to 2 and 5, while 1
  // and 4 keep it.
  PlaceAt(2)->DropItem(top);
  EXPECT_EQ(DoubledPlaces(), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(doubling->placeMax(), PlaceAt(2));
}

// A place that stays boosted through a recomputation is never seen unboosted on the way.
TEST_F(DoublingTest, APlaceThatStaysBoostedIsNotSwitchedOffOnTheWay) {
  StartWorld();
  Item* top = PutItem(0, 4);
  Frame();
  std::vector<float> seen;
  Modifiers& stays = PlaceAt(1)->modifiers();
  // Records the multiplier at every notification, so a short drop to 1 is caught even though the
  // final state would look right.
  stays.onChanged.Subscribe(
      [&] { seen.push_back(stays.GetModifier(ModifierTopItemDoublingCps::MODIFIER_IDENTIFIER)); });
  PlaceAt(2)->DropItem(top);
  ASSERT_EQ(DoubledPlaces(), (std::vector<int>{1, 2, 4, 5}));
  // all_of is true for an empty list, so without this check the test would pass if no notification
  // came.
  EXPECT_FALSE(seen.empty());
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](float mod) { return mod > 1; }));
}

TEST_F(DoublingTest, OfTwoTopItemsTheFirstOnTheFieldWins) {
  StartWorld();
  // Place 2 is filled first on purpose: if place order decided instead of the order of arrival,
  // place 0 would win and {0, 1, 3, 4} would be doubled.
  PutItem(2, 6);
  PutItem(0, 6);
  Frame();
  EXPECT_EQ(doubling->placeMax(), PlaceAt(2));
  EXPECT_EQ(DoubledPlaces(), (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(DoublingTest, AfterALoadEveryItemShowsWhetherItsPlaceIsDoubled) {
  StartWorld();
  for (int i = 0; i < 5; ++i) PutItem(i, 1);
  PutItem(5, 5);  // the top item comes last in place order
  Frame();
  field->Save();
  ASSERT_TRUE(field->Load());
  Frame();
  ASSERT_EQ(DoubledPlaces(), (std::vector<int>{1, 2, 4, 5}));
  // Places 1, 2 and 4 owe their doubling to an item that comes after them in place order, so their
  // flags are right only if they are brought up to date once the top item is back.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(PlaceAt(i)->GetItem()->GetComponent<engine::Animator>()->GetBool(Item::kIsMultiplier),
              PlaceMultiplier(PlaceAt(i)) > 1)
        << "place " << i;
}

TEST_F(DoublingTest, SparksFlyFromTheTopPlaceToAnotherBoostedPlaceEverySecond) {
  engine::GameObject* sparks = engine.CreateTemplate("Sparks");
  sparks->AddComponent<engine::ParticleSystem>()->loop = true;
  auto* flight = sparks->AddComponent<MovingParticleEffect>();
  // A flight of 2 to 2.83 units takes at most about 0.14 s at this speed. The spark has therefore
  // landed when it is inspected 0.25 s later, and postDelay keeps it active on its target until
  // then.
  flight->speed = 20;
  flight->postDelay = 0.5f;
  doubling->_effectTemplate = sparks;
  const auto activeSparks = [&] {
    std::vector<MovingParticleEffect*> out;
    for (auto* effect : engine.FindObjectsOfTypeAll<MovingParticleEffect>())
      if (effect->gameObject()->activeInHierarchy()) out.push_back(effect);
    return out;
  };
  StartWorld();
  PutItem(0, 3);
  for (int spark = 0; spark < 8; ++spark) {
    // The frame limit ends the wait if no spark appears, and the size check below then reports it.
    for (int frame = 0; frame < 70 && activeSparks().empty(); ++frame) Frame();
    Advance(0.25f);
    const auto flying = activeSparks();
    ASSERT_EQ(flying.size(), 1u) << "spark " << spark;
    // Places 1, 3 and 4 are boosted besides the top place 0; a flight ends within one frame's
    // travel of its target.
    const engine::Vec2 landed = flying[0]->transform().position().xy();
    const auto isAt = [&](int i) {
      // The tolerance of 0.4 is far below the spacing of 2, so a landing point can match one place
      // at most.
      return engine::Vec2::Distance(PlaceAt(i)->transform().position().xy(), landed) < 0.4f;
    };
    EXPECT_TRUE(isAt(1) || isAt(3) || isAt(4)) << landed.x << ", " << landed.y;
    // In all 0.75 s have passed since the spark was seen, more than its flight and postDelay
    // together (about 0.64 s), so it is gone before the next round searches.
    Advance(0.5f);
  }
}

}  // namespace
