/*
 * Checks what an item earns: live, one tick at a time on frames, and offline, through a single
 * SimulateTime call over a span. The live test starts the world, sets the booster's state, places
 * the items and then steps time around a tick; the offline test adds its booster after the world
 * has started and asks for the income directly. Both cover a booster of value 2, but the place
 * multiplier counts only for live ticks. A last test checks the points for a grade.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "IncomeFixture.h"
#include "features/boosters/BoostersController.h"
#include "support/ParamName.h"

namespace {

using engine::TimeSpan;

// The top item (grade 9) stands on place 0; with six places in two rows of three, places 0, 1,
// 3 and 4 earn double and places 2 and 5 do not.
struct TickCase {
  int grade;
  int place;
  bool isBoosted;  // a CoinsPerSecond booster of value 2 is active
  // Coins for one tick: 27 for grade 3, times 2 on a doubled place, times 2 again with the
  // booster, so 108 with both.
  double coins;
  // The floating text shows the shortened amount while the balance gets the exact one: 1014 coins
  // appear as "1.01K".
  std::string text;
};

void PrintTo(const TickCase& c, std::ostream* os) {
  *os << "grade " << c.grade << " on place " << c.place << (c.isBoosted ? " boosted" : "");
}

class ItemTickTest : public testing_support::IncomeFixture,
                     public testing::WithParamInterface<TickCase> {
 protected:
  // Added in the constructor so that the booster is already in the list when StartWorld runs.
  ItemTickTest() { boosters->_boosters.emplace_back(BoosterType::CoinsPerSecond, 2); }

  // The end time lies 600 s ahead in both states, so the cooldown flag alone decides whether the
  // booster counts.
  void SetBoosterActive(bool isActive) {
    Booster& booster = boosters->_boosters.front();
    booster.SetIsCooldown(!isActive);
    booster.SetTimeNext(clock->UtcNow() + TimeSpan::FromSeconds(600));
  }
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    // The search can return texts that are not on show, so those inactive in the hierarchy are
    // dropped.
    for (auto* text : engine.FindObjectsOfTypeAll<TextFloatingEffect>())
      if (text->gameObject()->activeInHierarchy()) texts.push_back(text->text());
    return texts;
  }
};

TEST_P(ItemTickTest, EveryTickAddsTheCurrentCoinsAndShowsThemShortened) {
  const TickCase& c = GetParam();
  StartWorld();
  SetBoosterActive(c.isBoosted);
  // The top item is needed for its place doubling only; it must add no coins, or the balance
  // checks below would fail.
  PutSilentItem(0, 9);
  Item* item = PutItem(c.place, c.grade);
  Frame();
  // Restarts the tick so that the checks fall on either side of 2 s: nothing at 1.9 s, one tick at
  // 2.1 s, a second one at 4.1 s.
  item->timer = 0;
  Advance(1.9f);
  EXPECT_EQ(Coins(), 0);
  Advance(0.2f);
  EXPECT_DOUBLE_EQ(Coins(), c.coins);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{c.text});
  Advance(2);
  EXPECT_DOUBLE_EQ(Coins(), 2 * c.coins);
}

INSTANTIATE_TEST_SUITE_P(Places, ItemTickTest,
                         testing::Values(TickCase{3, 2, false, 27, "27"},
                                         TickCase{3, 4, false, 54, "54"},
                                         TickCase{3, 2, true, 54, "54"},
                                         TickCase{3, 4, true, 108, "108"},
                                         TickCase{8, 2, false, 1014, "1.01K"}),
                         testing_support::PrintedName());

// Offline income of one item of grade 0 (1 coin a second) over `span` seconds, with the world's
// CoinsPerSecond booster (value 2) in the given state. The booster doubles the share of the
// absence its active period covered; one that ran out while the game was closed is in a fresh
// cooldown by the time the field counts, and still doubles the part before it ran out.
enum class BoosterState {
  None,
  Active,
  RanOutDuringAbsence,
  RanOutWhileClosed,
  EndedBeforeAbsence,
  InCooldown
};

struct OfflineCase {
  BoosterState booster;
  double span;
  double coins;
};

void PrintTo(const OfflineCase& c, std::ostream* os) {
  // One text for each BoosterState, in the order of the enum; a new state needs its text at the
  // same position.
  const char* const states[] = {"no booster",
                                "booster active",
                                "booster ran out during it",
                                "booster ran out while closed",
                                "booster ended before it",
                                "booster in cooldown"};
  *os << c.span << " s away, " << states[static_cast<int>(c.booster)];
}

class ItemOfflineTest : public testing_support::IncomeFixture,
                        public testing::WithParamInterface<OfflineCase> {
 protected:
  // Call after StartWorld, since it initializes the booster with the world itself. End times are
  // relative to the current clock, which is the end of the absence: -1800 lies in the middle of a
  // 3600 s span, -7200 before its start.
  void SetBooster(BoosterState state) {
    if (state == BoosterState::None) return;
    Booster& booster = boosters->_boosters.emplace_back(BoosterType::CoinsPerSecond, 2);
    booster.Initialize(gameplay->world());
    const bool ranOut =
        state == BoosterState::RanOutDuringAbsence || state == BoosterState::RanOutWhileClosed;
    const double endsIn = state == BoosterState::Active               ? 600
                          : ranOut                                    ? -1800
                          : state == BoosterState::EndedBeforeAbsence ? -7200
                                                                      : 60;
    booster.SetIsCooldown(state == BoosterState::InCooldown);
    booster.SetTimeNext(clock->UtcNow() + TimeSpan::FromSeconds(endsIn));
    // This second call comes with the end time already past, as when the game starts again after
    // the booster ran out, and puts the booster into its fresh cooldown.
    if (state == BoosterState::RanOutWhileClosed) booster.Initialize(gameplay->world());
  }
};

TEST_P(ItemOfflineTest, EarnsItsPlainIncomeWeightedByTheCoinBooster) {
  const OfflineCase& c = GetParam();
  StartWorld();
  // The only item is also the top item, so its own place is doubled.
  Item* item = PutItem(0, 0);
  Frame();
  ASSERT_EQ(PlaceMultiplier(PlaceAt(0)), 2);  // the place multiplier does not count offline
  SetBooster(c.booster);
  EXPECT_DOUBLE_EQ(item->SimulateTime(TimeSpan::FromSeconds(c.span)).ToDouble(), c.coins);
}

// With the booster ending 1800 s ago, 3600 s give 1800 x 2 + 1800 = 5400 coins, while 1000 s began
// after that end and give 1000. A zero or negative span gives 0.
INSTANTIATE_TEST_SUITE_P(Spans, ItemOfflineTest,
                         testing::Values(OfflineCase{BoosterState::None, 3600, 3600},
                                         OfflineCase{BoosterState::None, 0, 0},
                                         OfflineCase{BoosterState::None, -60, 0},
                                         OfflineCase{BoosterState::Active, 3600, 7200},
                                         OfflineCase{BoosterState::RanOutDuringAbsence, 3600, 5400},
                                         OfflineCase{BoosterState::RanOutWhileClosed, 3600, 5400},
                                         OfflineCase{BoosterState::RanOutDuringAbsence, 1000, 1000},
                                         OfflineCase{BoosterState::EndedBeforeAbsence, 3600, 3600},
                                         OfflineCase{BoosterState::InCooldown, 3600, 3600}),
                         testing_support::PrintedName());

// Points are 2 to the power of the grade, so grade 5 gives 32; 2^40 does not fit an int and is
// held at INT_MAX.
TEST(ItemPoints, DoubleWithEveryGradeUpToTheLargestInt) {
  EXPECT_EQ(Item::CalcPointsForGrade(0), 1);
  EXPECT_EQ(Item::CalcPointsForGrade(5), 32);
  EXPECT_EQ(Item::CalcPointsForGrade(40), INT_MAX);
}

}  // namespace
