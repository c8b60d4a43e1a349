/*
 * Checks the crate odds that a world's boosters controller gives to whoever asks CrateOdds by
 * world name. Tests add a booster while the world is still inactive, wake it through StartWith,
 * and read the combined answer of the world's booster and the permanent boosts. A table covers the
 * combinations, and the last tests change the permanent values or destroy the controller to see
 * the answer follow.
 */
#include "features/boosters/BoostersController.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "features/boosters/GlobalBoosterController.h"
#include "persistence/PrefsTest.h"
#include "support/ParamName.h"

namespace {

using engine::TimeSpan;

// A world whose boosters controller answers its crate odds; the permanent boosts keep their
// defaults (2 each, 5 special-offer grades).
class BoostersControllerTest : public persistence_testing::PrefsTest {
 protected:
  BoostersControllerTest() {
    BehaviourEvents::instance();
    world = engine.CreateGameObject("World1");
    // Kept inactive so that a test can still add boosters before the controller wakes.
    world->SetActive(false);
    boosters = engine.CreateGameObject("Boosters", world)->AddComponent<BoostersController>();
  }

  // Wakes the world with one booster, active or in its cooldown for the next minute.
  void StartWith(std::optional<BoosterType> type, bool isActive) {
    // The booster has to be in the list before the world wakes, while its state is set afterwards,
    // once it has a world to be stored under. With no type given the loop below has nothing to do.
    if (type) boosters->_boosters.emplace_back(*type, 3);
    world->SetActive(true);
    for (Booster& booster : boosters->_boosters) {
      booster.SetIsCooldown(!isActive);
      booster.SetTimeNext(clock->UtcNow() + TimeSpan::FromSeconds(60));
    }
  }

  const CrateOdds& odds() const { return CrateOdds::For("World1"); }

  engine::GameObject* world;
  BoostersController* boosters;
};

// One booster setup and the answers it must give. For an active FasterCrates booster the divisor
// is 3 while only the booster counts and 3 x 2 = 6 once the permanent boost joins in.
struct OddsCase {
  std::optional<BoosterType> booster;  // of value 3
  bool isActive;
  float divisorInForce;  // before the permanent boosts exist
  float divisor;
  float mysteryChance;  // of a field chance of 0.1
  double coinFactor;
};

void PrintTo(const OddsCase& c, std::ostream* os) {
  *os << (c.booster ? BoosterTypeName(*c.booster) : "no booster")
      << (c.isActive ? " active" : " in cooldown");
}

class CrateOddsAnswerTest : public BoostersControllerTest,
                            public testing::WithParamInterface<OddsCase> {};

TEST_P(CrateOddsAnswerTest, TheWorldsBoostersAndThePermanentBoostsMakeTheAnswer) {
  const OddsCase& c = GetParam();
  StartWith(c.booster, c.isActive);
  // Compares addresses: the lookup must return this very controller, not the neutral answer that a
  // world without one gets.
  ASSERT_EQ(&odds(), boosters);

  // The order of these checks matters. CrateTimeDivisorInForce must not create the permanent
  // boosts, whereas CrateTimeDivisor does, and from then on both give the same number. Asking for
  // CrateTimeDivisor first would hide the difference.
  EXPECT_FLOAT_EQ(odds().CrateTimeDivisorInForce(), c.divisorInForce);
  EXPECT_FALSE(GlobalBoosterController::HasInstance());
  EXPECT_FLOAT_EQ(odds().CrateTimeDivisor(), c.divisor);
  EXPECT_TRUE(GlobalBoosterController::HasInstance());
  EXPECT_FLOAT_EQ(odds().CrateTimeDivisorInForce(), c.divisor);
  EXPECT_FLOAT_EQ(odds().MysteryChance(0.1f), c.mysteryChance);
  EXPECT_EQ(odds().ExtraGrades(), 6);
  EXPECT_DOUBLE_EQ(odds().CoinFactor(), c.coinFactor);
  EXPECT_DOUBLE_EQ(odds().CoinFactorOver(TimeSpan::FromSeconds(3600)), c.coinFactor);
}

// Without a booster the mystery chance is 0.1 x 2 = 0.2 from the permanent boost alone. The
// MoreMystery row expects 0.1 x 2 x 3 = 0.6 although its booster is in cooldown, while
// FasterCrates and CoinsPerSecond lose their factor in cooldown.
INSTANTIATE_TEST_SUITE_P(Cases, CrateOddsAnswerTest,
                         testing::Values(OddsCase{std::nullopt, true, 1, 2, 0.2f, 1},
                                         OddsCase{BoosterType::FasterCrates, true, 3, 6, 0.2f, 1},
                                         OddsCase{BoosterType::FasterCrates, false, 1, 2, 0.2f, 1},
                                         OddsCase{BoosterType::MoreMystery, false, 1, 2, 0.6f, 1},
                                         OddsCase{BoosterType::CoinsPerSecond, true, 1, 2, 0.2f, 3},
                                         OddsCase{BoosterType::CoinsPerSecond, false, 1, 2, 0.2f,
                                                  1}),
                         testing_support::PrintedName());

TEST_F(BoostersControllerTest, ExtraGradesFollowThePermanentBetterCratesAndSpecialOffer) {
  struct Row {
    float betterCrates;
    int specialOfferGrades;
    int expected;
  };
  StartWith(std::nullopt, false);
  GlobalBoosterController* global = GlobalBoosterController::instance();
  // A betterCrates value of 2 or 1 adds one grade to the special offer's 5, and 0.5 adds none.
  // With both at 0 there are no extra grades.
  for (const Row& row : {Row{2, 5, 6}, Row{1, 5, 6}, Row{0.5f, 5, 5}, Row{0, 0, 0}}) {
    global->betterCrates._value = row.betterCrates;
    global->_specOfferBetterCrates = row.specialOfferGrades;
    EXPECT_EQ(odds().ExtraGrades(), row.expected) << row.betterCrates;
  }
}

TEST_F(BoostersControllerTest, ADestroyedControllerLeavesItsWorldTheNeutralAnswer) {
  StartWith(BoosterType::CoinsPerSecond, true);
  ASSERT_DOUBLE_EQ(odds().CoinFactor(), 3);
  engine.Destroy(boosters->gameObject());
  // The destruction takes effect with the frame; after it the world's name leads to factors of 1,
  // no extra grades and an unchanged chance.
  Frame();
  EXPECT_EQ(odds().MysteryChance(0.1f), 0.1f);
  EXPECT_EQ(odds().ExtraGrades(), 0);
  EXPECT_EQ(odds().CrateTimeDivisor(), 1);
  EXPECT_EQ(odds().CrateTimeDivisorInForce(), 1);
  EXPECT_EQ(odds().CoinFactor(), 1);
  EXPECT_EQ(odds().CoinFactorOver(TimeSpan::FromSeconds(3600)), 1);
}

}  // namespace
