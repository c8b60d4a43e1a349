#include "core/ItemCpsFall.h"

#include <gtest/gtest.h>

#include <ostream>

#include "IncomeFixture.h"
#include "support/ParamName.h"

namespace {

using engine::TimeSpan;

// Items that halve their income 2 minutes after they appear, with a three-picture indicator.
class ItemCpsFallFixture : public testing_support::IncomeFixture {
 protected:
  ItemCpsFallFixture() {
    engine::GameObject* t = engine.CreateTemplate("FallingItem");
    t->tag = itemTemplate->tag;
    auto* item = t->AddComponent<ItemCpsFall>();
    item->_spritesEffectFall = {{"fresh"}, {"tired"}, {"fallen"}};
    engine.CreateGameObject(ItemCpsFall::kFallIndicatorName, t)
        ->AddComponent<engine::SpriteRenderer>()
        ->SetEnabled(false);
    field->_itemTemplate = item;
  }
  ItemCpsFall* PutFalling(int index, int grade) {
    return static_cast<ItemCpsFall*>(PutItem(index, grade));
  }
};

// After `age` seconds of wall-clock time (and the next check, at most half a second later).
struct FallCase {
  double age;
  float multiplier;
  int indicator;
};

void PrintTo(const FallCase& c, std::ostream* os) {
  *os << c.age << " s old";
}

class ItemCpsFallTest : public ItemCpsFallFixture, public testing::WithParamInterface<FallCase> {};

TEST_P(ItemCpsFallTest, EarnsHalfOnceTheFallTimeHasPassed) {
  const FallCase& c = GetParam();
  StartWorld();
  ItemCpsFall* item = PutFalling(2, 3);  // not the top item's neighbour: no place multiplier
  PutItem(0, 5)->tickDelay = 1e6f;
  clock->Advance(TimeSpan::FromSeconds(c.age));
  Advance(0.6f);
  EXPECT_EQ(item->GetModifier(ItemCpsFall::key_modifier), c.multiplier);
  EXPECT_DOUBLE_EQ(item->CoinsPerTickCurrent(), 27 * c.multiplier);
  EXPECT_EQ(item->spriteIdNow(), c.indicator);
  auto* indicator = item->gameObject()
                        ->Find(ItemCpsFall::kFallIndicatorName)
                        ->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(indicator->enabled(), c.indicator >= 0);
  if (c.indicator >= 0) {
    EXPECT_EQ(indicator->sprite.name, item->_spritesEffectFall[c.indicator].name);
  }
}

// The indicator index is -1 + 2 x the fall level, rounded half to even, until the fall.
INSTANTIATE_TEST_SUITE_P(Ages, ItemCpsFallTest,
                         testing::Values(FallCase{0, 1, -1}, FallCase{36, 1, 0}, FallCase{96, 1, 1},
                                         FallCase{119, 1, 1}, FallCase{120, 0.5f, 2},
                                         FallCase{7200, 0.5f, 2}),
                         testing_support::PrintedName());

// Offline, for an item of grade 0 (1 coin a second) created `age` seconds ago.
struct OfflineFallCase {
  double age;
  double span;
  double coins;
};

void PrintTo(const OfflineFallCase& c, std::ostream* os) {
  *os << c.age << " s old, " << c.span << " s away";
}

class ItemCpsFallOfflineTest : public ItemCpsFallFixture,
                               public testing::WithParamInterface<OfflineFallCase> {};

TEST_P(ItemCpsFallOfflineTest, CountsTheSpanBeforeTheFallFullyAndTheRestHalf) {
  const OfflineFallCase& c = GetParam();
  StartWorld();
  ItemCpsFall* item = PutFalling(0, 0);
  item->SetCreatingTime(clock->UtcNow() - TimeSpan::FromSeconds(c.age));
  const TimeSpan span = TimeSpan::FromSeconds(c.span);
  EXPECT_NEAR(item->GetAdditionalMultipliers(span), c.coins / c.span, 1e-12);
  EXPECT_DOUBLE_EQ(item->SimulateTime(span).ToDouble(), c.coins);
}

// An hour away that began a minute before the fall: (60 + 3540 x 0.5) / 3600 of 3600 coins.
INSTANTIATE_TEST_SUITE_P(Absences, ItemCpsFallOfflineTest,
                         testing::Values(OfflineFallCase{3660, 3600, 1830},
                                         OfflineFallCase{30, 10, 10},
                                         OfflineFallCase{10800, 3600, 1800}),
                         testing_support::PrintedName());

}  // namespace
