/*
 * Checks that the events for dropped crates and changed coins are raised once per real change and
 * stay silent otherwise. A parameterised case carries its action as a function; the test records
 * what a listener hears while the action runs and compares the whole list, so a missing, extra or
 * misplaced announcement fails. The moment of subscribing matters: crate cases listen after their
 * set-up, coin cases before the world starts, so that reading the stored amount is covered as
 * well.
 */
#include "core/GameEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/BoxView.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/TimeSpan.h"
#include "support/ParamName.h"
#include "support/WorldFixture.h"

using BoxType = BoxView::BoxType;
using engine::Decimal;

namespace {

// The steps of the cases are functions outside the class and work through a reference to the
// fixture, so the members they need are made public here.
class GameEventsTest : public testing_support::WorldFixture {
 public:
  // What the cases' steps use.
  using EngineTest::Frame;
  using WorldFixture::field;
  using WorldFixture::FillWith;
  using WorldFixture::gameplay;
  using WorldFixture::PlaceAt;
  using WorldFixture::SetTutorialStep;

  // The cases compare exact lists, and a crate dropped by the running timer would add a stray
  // entry.
  GameEventsTest() { gameplay->timeForBox = 1e6f; }

  // The app loses the focus, the clock moves, the focus comes back.
  void AwayFor(double seconds) {
    // The clock has to move between the two focus messages, or the jump would not count as time
    // away.
    engine.SendFocus(false);
    clock->Advance(engine::TimeSpan::FromSeconds(seconds));
    engine.SendFocus(true);
  }
};

// What one announced crate said: its world, its type, and whether it sat on a place.
struct Dropped {
  std::string world;
  BoxType type;
  bool onAPlace;
  // EXPECT_EQ on two vectors of Dropped compares their elements with this operator.
  bool operator==(const Dropped&) const = default;
};

void PrintTo(const Dropped& d, std::ostream* os) {
  *os << d.world << " " << BoxView::TypeName(d.type) << (d.onAPlace ? " on a place" : " nowhere");
}

using FieldStep = std::function<void(GameEventsTest&)>;

// The set-up and the action are separate steps because the listener is added between them.
struct CrateCase {
  const char* what;
  FieldStep before;  // not listened to
  FieldStep act;
  std::vector<Dropped> expected;
};

void PrintTo(const CrateCase& c, std::ostream* os) {
  *os << c.what;
}

class CrateDroppedTest : public GameEventsTest, public testing::WithParamInterface<CrateCase> {};

TEST_P(CrateDroppedTest, EveryCratePutOnTheFieldIsAnnouncedOnce) {
  const CrateCase& c = GetParam();
  StartWorld();
  // Runs before the subscription, so crates made as set-up do not appear in the list.
  c.before(*this);
  // Declared before the subscription because the listener refers to it: locals are destroyed in
  // reverse order, so the vector outlives the subscription.
  std::vector<Dropped> seen;
  const engine::Subscription listening =
      GameEvents::onCrateDropped.Listen([&](const std::string& world, const BoxView& crate) {
        // Looked at during the announcement itself: the crate must already hang under a place when
        // listeners hear of it. A crate without a parent is recorded as false.
        const engine::GameObject* parent = crate.gameObject()->parent();
        seen.push_back({world, crate.boxType(), parent && parent->GetComponent<Place>()});
      });
  c.act(*this);
  EXPECT_EQ(seen, c.expected);
}

// The timer's crates hold the better grade of the permanent boost and the special offer.
const Dropped kTimerCrate{"World1", BoxType::BetterBox, true};
// Stands in where a case needs no set-up. The test calls the step without a check, and an empty
// std::function would throw.
void Nothing(GameEventsTest&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrateDroppedTest,
    testing::Values(
        CrateCase{"a full crate timer",
                  Nothing,
                  [](GameEventsTest& t) {
                    t.gameplay->SetTimerBox(t.gameplay->TimeForBoxCurrent());
                    t.Frame();
                  },
                  {kTimerCrate}},
        CrateCase{"a bought crate on a chosen place",
                  Nothing,
                  [](GameEventsTest& t) { t.field->SpawnBox(BoxType::BoxShop, 2, t.PlaceAt(3)); },
                  {{"World1", BoxType::BoxShop, true}}},
        CrateCase{"a gift crate on a random place",
                  Nothing,
                  [](GameEventsTest& t) { t.field->SpawnBox(BoxType::BoxGift, 0, nullptr); },
                  {{"World1", BoxType::BoxGift, true}}},
        CrateCase{
            "a video crate on a full field",
            [](GameEventsTest& t) {
              // No place is left, so no crate is made and none may be announced.
              t.FillWith({0, 1, 2, 3, 4, 5});
            },
            [](GameEventsTest& t) { t.field->SpawnBox(BoxType::BoxRewardedVideo, 0, nullptr); },
            {}},
        CrateCase{"a plain crate the tutorial holds back",
                  [](GameEventsTest&) { GameEventsTest::SetTutorialStep(11); },
                  [](GameEventsTest& t) { t.field->SpawnBox(BoxType::Box, 0, nullptr); },
                  {}},
        CrateCase{"ten crate times away with four free places",
                  [](GameEventsTest& t) {
                    // 100 s at 10 s each are worth ten crates, but two of the six places are
                    // taken, so four crates land and four announcements come.
                    t.gameplay->timeForBox = 20;  // 10 s with the permanent faster-crates boost
                    t.FillWith({0, 1});
                  },
                  [](GameEventsTest& t) { t.AwayFor(100); },
                  {kTimerCrate, kTimerCrate, kTimerCrate, kTimerCrate}},
        CrateCase{"a saved field with two crates rebuilt",
                  [](GameEventsTest& t) {
                    // Both crates are made and saved before the listener is added. Load then puts
                    // them back on their places, which must not count as a drop.
                    t.field->SpawnBox(BoxType::BoxShop, 1, t.PlaceAt(0));
                    t.field->SpawnBox(BoxType::BoxMystery, 0, t.PlaceAt(1));
                    t.field->Save();
                  },
                  [](GameEventsTest& t) { t.field->Load(); },
                  {}}),
    testing_support::PrintedName());

// The expected values are balances after each change, not the differences.
struct CoinsCase {
  const char* what;
  std::function<void(GameplayController&)> act;
  std::vector<Decimal> expected;  // starting from 7 stored coins
};

void PrintTo(const CoinsCase& c, std::ostream* os) {
  *os << c.what;
}

class CoinsChangedTest : public GameEventsTest, public testing::WithParamInterface<CoinsCase> {};

TEST_P(CoinsChangedTest, CoinsAreAnnouncedAfterEachChangeWithTheNewAmount) {
  // Stored before the world starts, so the start has an amount to read. The first case shows that
  // this reading is not announced.
  SaveableDecimal::SetDecimal("World1_coins", Decimal(7));
  std::vector<std::pair<std::string, Decimal>> seen;
  const engine::Subscription listening = GameEvents::onCoinsChanged.Listen(
      [&](const std::string& world, const Decimal& coins) { seen.emplace_back(world, coins); });
  StartWorld();
  GetParam().act(*gameplay);
  std::vector<std::pair<std::string, Decimal>> expected;
  // The cases list just the amounts; the world name is added here because each of them plays in
  // World1.
  for (const Decimal& coins : GetParam().expected) expected.emplace_back("World1", coins);
  EXPECT_EQ(seen, expected);
}

// Adding 5 to 7 announces 12. Adding 0, setting 7 again or trying to spend 8 leaves nothing to
// announce.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinsChangedTest,
    testing::Values(CoinsCase{"the stored amount read on start", [](GameplayController&) {}, {}},
                    CoinsCase{
                        "coins added", [](GameplayController& g) { g.AddCoins(5); }, {Decimal(12)}},
                    CoinsCase{"nothing added", [](GameplayController& g) { g.AddCoins(0); }, {}},
                    CoinsCase{"coins spent",
                              [](GameplayController& g) { g.coins().Consume(Decimal(3)); },
                              {Decimal(4)}},
                    CoinsCase{"more spent than there is",
                              [](GameplayController& g) { g.coins().Consume(Decimal(8)); },
                              {}},
                    CoinsCase{"the same amount set",
                              [](GameplayController& g) { g.coins().SetCount(Decimal(7)); },
                              {}},
                    CoinsCase{"two additions",
                              [](GameplayController& g) {
                                // No frame passes between the two calls, yet each is announced
                                // with its own balance: 7 + 1 = 8, then 8 + 2 = 10.
                                g.AddCoins(1);
                                g.AddCoins(2);
                              },
                              {Decimal(8), Decimal(10)}}),
    testing_support::PrintedName());

TEST_F(GameEventsTest, AnItemsTickAnnouncesTheBalanceItMade) {
  StartWorld();
  Item* item = PutItem(0, 0);
  Frame();
  // Sets a known starting point for the item's timer, so that the 2.1 s below hold exactly one
  // tick.
  item->timer = 0;
  std::vector<Decimal> seen;
  const engine::Subscription listening = GameEvents::onCoinsChanged.Listen(
      [&](const std::string&, const Decimal& coins) { seen.push_back(coins); });
  Advance(2.1f);
  // The one-element list says two things: there was a single announcement, and it carried the
  // balance the tick left behind.
  EXPECT_EQ(seen, std::vector<Decimal>{gameplay->coins().count()});
  // Rules out a tick that announces a balance of zero.
  EXPECT_GT(gameplay->coins().count(), Decimal(0));
}

}  // namespace
