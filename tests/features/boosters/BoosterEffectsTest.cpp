/*
 * Checks that an active booster enters the income and crate-time formulas exactly once. The
 * fixture adds two boosters, starts the world, makes them active and puts an item of grade 0 on
 * place 0. The tests then compare what the item, the field and the gameplay answer with the
 * unboosted figures times or divided by the factors.
 */
#include <gtest/gtest.h>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "features/boosters/BoostersController.h"
#include "support/WorldFixture.h"

namespace {

using engine::TimeSpan;

// A world whose coins and crate boosters (value 3 each) are active, beside the permanent boosts
// (faster crates 2): each factor counts once, wherever the formula meets it.
class BoosterEffectsTest : public testing_support::WorldFixture {
 protected:
  BoosterEffectsTest() {
    boosters->_boosters.emplace_back(BoosterType::CoinsPerSecond, 3);
    boosters->_boosters.emplace_back(BoosterType::FasterCrates, 3);
    StartWorld();
    // Done after StartWorld, because a booster is not active before it knows its world. Two hours
    // also outlast the 3600 seconds of offline income simulated below.
    for (Booster& booster : boosters->_boosters) {
      booster.SetIsCooldown(false);
      booster.SetTimeNext(clock->UtcNow() + TimeSpan::FromSeconds(7200));
    }
    item = PutItem(0, 0);
  }

  Item* item = nullptr;
};

TEST_F(BoosterEffectsTest, TheCoinsBoosterMultipliesTheIncomeOnce) {
  EXPECT_DOUBLE_EQ(item->coinsPerSeconds(),
                   item->coinsPerSecondsUnmod() * 3 * item->MultiplierPlace());
  EXPECT_DOUBLE_EQ(field->CoinsPerSecond(), item->coinsPerSeconds());
}

TEST_F(BoosterEffectsTest, TheCoinsBoosterMultipliesTheOfflineIncomeOnce) {
  EXPECT_DOUBLE_EQ(item->SimulateTime(TimeSpan::FromSeconds(3600)).ToDouble(),
                   item->coinsPerSecondsUnmod() * 3600 * 3);
}

TEST_F(BoosterEffectsTest, TheCrateBoostersDivideTheCrateTimeOnce) {
  // The booster's 3 and the permanent 2 multiply, so a crate takes a sixth of the base time.
  EXPECT_FLOAT_EQ(gameplay->TimeForBoxCurrent(), gameplay->timeForBox / (3 * 2));
  EXPECT_FLOAT_EQ(gameplay->TimeForBoxInForce(), gameplay->TimeForBoxCurrent());
}

}  // namespace
