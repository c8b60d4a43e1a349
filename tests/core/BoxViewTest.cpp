/*
 * Follows a crate from its drop to the item it leaves behind. Tests put a crate on a place, open
 * it by a tap, by Open or by the popup's callback, and then read the place, the item's grade and
 * the experience total. Taps can reach a crate directly or through its place, so both routes are
 * tried together. The remaining tests cover crates that cannot open or drop normally, and what a
 * crate shows: picture, particles and shaking.
 */
#include "core/BoxView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "features/achievements/AchievementsController.h"
#include "kit/PoolManager.h"
#include "persistence/PlayerPrefsManager.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ParamName.h"
#include "support/WorldFixture.h"

using BoxType = BoxView::BoxType;

// A crate type prints as its name.
void PrintTo(BoxType type, std::ostream* os) {
  *os << BoxView::TypeName(type);
}

namespace {

class BoxViewTest : public testing_support::WorldFixture {
 protected:
  BoxViewTest() {
    // Set before the world starts, and far longer than any test runs, so that no timed crate takes
    // a place the tests count on.
    gameplay->timeForBox = 1e6f;
    StartWorld();
  }
};

TEST_F(BoxViewTest, ATapDuringTheDropDoesNothingAndOpensAfterIt) {
  BoxView* box = field->SpawnBox(BoxType::Box, 2, PlaceAt(0));
  EXPECT_TRUE(box->isDropNow());
  EXPECT_FLOAT_EQ(box->transform().localPosition().y, box->dropHeight);
  // The drop is still running at 0.4 s and over by 0.6 s. Both tap routes are tried before
  // landing, and the frame after them gives a wrongly accepted tap time to take effect.
  Advance(0.4f);
  PlaceAt(0)->OnPointerClick();
  box->OnPointerClick();
  Frame();
  EXPECT_TRUE(PlaceAt(0)->HasBox());
  Advance(0.2f);
  EXPECT_FALSE(box->isDropNow());
  EXPECT_EQ(box->transform().localPosition(), engine::Vec3(0, 0, BoxView::Z_OFFSET));
  PlaceAt(0)->OnPointerClick();
  Frame();
  ASSERT_TRUE(PlaceAt(0)->HasItem());
  EXPECT_EQ(PlaceAt(0)->GetItem()->Grade(), 2);
  EXPECT_FALSE(PlaceAt(0)->HasBox());
}

TEST_F(BoxViewTest, ACrateOpensOnceEvenWhenTappedTwiceInOneFrame) {
  BoxView* box = PutBox(0, BoxType::BoxShop, 1);
  box->OnPointerClick();
  PlaceAt(0)->OnPointerClick();
  Frame();
  EXPECT_EQ(field->Items.size(), 1u);
  // A grade 1 shop crate is worth 1, so a second opening would show up here as 2 as well as in the
  // item count.
  EXPECT_EQ(gameplay->expTotal(), 1);
}

// One crate to open and the experience expected from it; 0 marks a type that gives none.
struct ExpCase {
  BoxType type;
  int grade;
  int exp;
};

void PrintTo(const ExpCase& c, std::ostream* os) {
  *os << BoxView::TypeName(c.type) << " holding grade " << c.grade;
}

class OpenExpTest : public BoxViewTest, public testing::WithParamInterface<ExpCase> {};

// The bonus depends on type and grade together: a shop crate of grade 4 gives 10, while a plain
// one of the same grade gives 0. The item keeps the crate's grade in both cases.
TEST_P(OpenExpTest, OnlyBoughtAndRewardedCratesGiveExperience) {
  BoxView* box = PutBox(0, GetParam().type, GetParam().grade);
  box->Open();
  EXPECT_EQ(gameplay->expTotal(), GetParam().exp);
  EXPECT_EQ(PlaceAt(0)->GetItem()->Grade(), GetParam().grade);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenExpTest,
                         testing::Values(ExpCase{BoxType::BoxShop, 4, 10},
                                         ExpCase{BoxType::BoxShop, 0, 1},
                                         ExpCase{BoxType::BoxRewardedVideo, 1, 1},
                                         ExpCase{BoxType::BoxRewardedVideo, 5, 15},
                                         ExpCase{BoxType::Box, 4, 0},
                                         ExpCase{BoxType::BetterBox, 6, 0}),
                         testing_support::PrintedName());

TEST_F(BoxViewTest, ExpBonusIsTheTriangularNumberOfTheGradeAndAtLeastOne) {
  // The formula is grade x (grade + 1) / 2: grade 4 gives 4 x 5 / 2 = 10. Grade 0 would give 0 and
  // is raised to 1.
  const int expected[] = {1, 1, 3, 6, 10, 15};
  for (int grade = 0; grade < 6; ++grade) EXPECT_EQ(BoxView::GetExpBonus(grade), expected[grade]);
}

// Mystery and gift crates run through the same test, since both draw their grade at opening and
// ignore the grade 0 they are placed with.
class RandomCrateTest : public BoxViewTest, public testing::WithParamInterface<BoxType> {};

// The shop's best grade is 7 (best merged 11): a curve of 0.5 gives grade 1 + 6 x 0.5 = 4.
TEST_P(RandomCrateTest, WithoutTheSpinPopupItOpensAtOnceIntoTheRandomCrateGrade) {
  PlayerPrefsManager::SetInt("max_grade_World1", 11);
  // A flat curve returns 0.5 wherever it is sampled, which makes the random grade predictable.
  field->boxMysteryChanceCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 0.5f);
  int mysteryOpened = 0;
  const engine::Subscription feed = AchievementsController::Of("World1")->onIncrement.Listen(
      [&](AchievementType type, int count, bool) {
        // Other achievement types may be raised by the same opening, so they are filtered out. A
        // gift crate is expected to count as a mystery box too.
        if (type == AchievementType::open_mystery_boxes) mysteryOpened += count;
      });
  PutBox(0, GetParam(), 0)->Open();
  Frame();
  EXPECT_FALSE(PlaceAt(0)->HasBox());
  ASSERT_TRUE(PlaceAt(0)->HasItem());
  EXPECT_EQ(PlaceAt(0)->GetItem()->Grade(), 4);
  // The bonus follows the drawn grade 4, 4 x 5 / 2 = 10, and not the grade given to PutBox.
  EXPECT_EQ(gameplay->expTotal(), 10);
  EXPECT_EQ(mysteryOpened, 1);
  EXPECT_EQ(log.Count("no mystery box popup; the " + BoxView::TypeName(GetParam()) +
                      " crate opens at once into grade 4"),
            1);
}

INSTANTIATE_TEST_SUITE_P(Types, RandomCrateTest,
                         testing::Values(BoxType::BoxMystery, BoxType::BoxGift),
                         testing_support::PrintedName());

TEST_F(BoxViewTest, ThePopupsCallbackOpensAMysteryCrateIntoTheChosenGrade) {
  BoxView* box = PutBox(0, BoxType::BoxMystery, 0);
  // Called as the popup would call it, with the grade already chosen: 3 gives 3 x 4 / 2 = 6
  // experience.
  box->UnboxItem(3);
  Frame();
  EXPECT_EQ(PlaceAt(0)->GetItem()->Grade(), 3);
  EXPECT_EQ(gameplay->expTotal(), 6);
}

TEST_F(BoxViewTest, OpeningShowsTheUnpackParticlesFromThePoolAtTheCrate) {
  BoxView* box = PutBox(4, BoxType::Box, 0);
  // Read before opening, because the crate leaves its place when it opens.
  const engine::Vec3 at = box->transform().position();
  box->Open();
  engine::GameObject* particles =
      PoolManager::poolOf(*box->_particlesUnpackTemplate).parent()->children()[0].get();
  EXPECT_TRUE(particles->activeSelf());
  EXPECT_EQ(particles->transform().position(), at);
}

TEST_F(BoxViewTest, ACrateOffThePlacesDoesNotOpen) {
  BoxView* box = PutBox(0, BoxType::Box, 0);
  // Moves the crate from its place to the field object. Open looks for the place it stands on, so
  // it must log the problem and create no item.
  box->gameObject()->SetParent(field->gameObject());
  box->Open();
  Frame();
  EXPECT_TRUE(log.Contains(" Box is not placed!!"));
  EXPECT_TRUE(field->Items.empty());
}

TEST_F(BoxViewTest, ABetterBoxShowsThePictureOfItsGrade) {
  BoxView* box = PutBox(0, BoxType::BetterBox, 6);
  EXPECT_EQ(box->GetComponent<engine::SpriteRenderer>()->sprite.name, "crate6");
  // Same grade, other type: the picture depends on the grade for the better box and not for the
  // plain one.
  BoxView* plain = PutBox(1, BoxType::Box, 6);
  EXPECT_EQ(plain->GetComponent<engine::SpriteRenderer>()->sprite.name, "");
}

TEST_F(BoxViewTest, CratesShakeEveryFewSecondsButNotInStep) {
  BoxView* first = PutBox(0, BoxType::Box, 0);
  BoxView* second = PutBox(1, BoxType::Box, 0);
  // Different timers from the start keep neighbouring crates from shaking together.
  EXPECT_NE(first->timerShake(), second->timerShake());
  Advance(0.6f);  // the first crate has lived 1.8 s: a first shake, at most 1.5 s in, no second
  const auto& shakes = first->GetComponent<engine::Animator>()->triggerHistory();
  EXPECT_EQ(std::count(shakes.begin(), shakes.end(), BoxView::kShakeTrigger), 1);
}

TEST_F(BoxViewTest, ACrateMadeOnAHiddenFieldRestsAtOnce) {
  world->SetActive(false);
  // No frame runs between spawning and the checks, so the crate must already lie at its rest
  // position when SpawnBox returns.
  BoxView* box = field->SpawnBox(BoxType::Box, 0, PlaceAt(2));
  EXPECT_FALSE(box->isDropNow());
  EXPECT_EQ(box->transform().localPosition(), engine::Vec3(0, 0, BoxView::Z_OFFSET));
}

}  // namespace
