/*
 * Checks when a crate lands on the field, which place it takes, and which type and grade it
 * carries. Stored values and the tutorial step are put in place before StartWorld, so that the
 * world starts with them. The tests then either fill the crate timer and run a frame, or call the
 * field's spawning methods directly and look at the crate they return. A place counts as the
 * crate's own when it is the parent of the crate's object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/BoxView.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "persistence/PlayerPrefsManager.h"
#include "support/ParamName.h"
#include "support/WorldFixture.h"

using BoxType = BoxView::BoxType;

namespace {

class CrateDropTest : public testing_support::WorldFixture {
 protected:
  // With so long a period the timer does not fill by itself, so a crate comes from a step the test
  // takes. A test that wants a running timer sets its own period before StartWorld.
  CrateDropTest() { gameplay->timeForBox = 1e6f; }

  // Fills the crate timer and runs the frame in which the field drops a crate.
  void DropTimerCrate() {
    // The current period is asked for because boosts make it shorter than timeForBox. Setting the
    // timer does not drop the crate yet; that happens in the frame that follows.
    gameplay->SetTimerBox(gameplay->TimeForBoxCurrent());
    Frame();
  }
  int IndexOf(const BoxView* box) const {
    // A crate hangs under its place, so the sibling index of the parent is the place index. Null
    // gives -1, the value the cases use for no crate.
    return box ? box->gameObject()->parent()->siblingIndex() : -1;
  }
  std::vector<int> CratePlaces() const {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(field->Places.size()); ++i)
      if (PlaceAt(i)->HasBox()) out.push_back(i);
    return out;
  }
};

TEST_F(CrateDropTest, AFullTimerDropsOneCrateAndRestartsTheTimer) {
  StartWorld();
  DropTimerCrate();
  EXPECT_EQ(CratePlaces().size(), 1u);
  EXPECT_EQ(gameplay->TimerBox(), 0);
  // If the timer had stayed full, this second frame would drop another crate.
  Frame();
  EXPECT_EQ(CratePlaces().size(), 1u);
}

TEST_F(CrateDropTest, AFullFieldGetsNoCrateAndKeepsTheTimerFull) {
  StartWorld();
  // One item on each of the six default places. The rescue of a stuck field may raise some of
  // these grades, but it frees no place.
  FillWith({0, 1, 2, 3, 4, 5});
  DropTimerCrate();
  EXPECT_TRUE(CratePlaces().empty());
  // The timer stays at its limit instead of going back to 0, so the crate that found no place is
  // still due.
  EXPECT_EQ(gameplay->TimerBox(), gameplay->TimeForBoxCurrent());
}

TEST_F(CrateDropTest, TheTimerDropsCratesByItselfOnceTheTutorialIsOver) {
  // Replaces the constructor's long period. Halved it is 0.5 s: at 0.45 s the field is still
  // empty, at 0.55 s one crate is there, and a second would need a full second.
  gameplay->timeForBox = 1;
  StartWorld();
  Advance(0.45f);  // the permanent faster-crates boost halves the time
  EXPECT_TRUE(CratePlaces().empty());
  Advance(0.1f);
  EXPECT_EQ(CratePlaces().size(), 1u);
}

// Lies outside the place indices and differs from -1, which already means that no crate is made.
constexpr int kAnyFree = -2;

struct TutorialCase {
  std::vector<int> takenBefore;
  std::vector<int> firstTwoCrates;  // place indices; kAnyFree, or -1 for no crate
};

// googletest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// struct. The case {{1}, {2, kAnyFree}} prints as "taken 1 crates on 2 any".
void PrintTo(const TutorialCase& c, std::ostream* os) {
  *os << "taken";
  if (c.takenBefore.empty()) *os << " none";
  for (int i : c.takenBefore) *os << " " << i;
  *os << " crates on";
  for (int i : c.firstTwoCrates)
    *os << " " << (i == kAnyFree ? "any" : i < 0 ? "none" : std::to_string(i));
}

class TutorialCratesTest : public CrateDropTest,
                           public testing::WithParamInterface<TutorialCase> {};

// Place 1 is preferred, then place 2, then a free one. With place 1 taken, the first crate goes to
// 2 and the second to some free place; with 1 to 5 taken, the first goes to 0 and the second is
// not made.
TEST_P(TutorialCratesTest, EarlyTutorialCratesGoToPlaceOneThenTwo) {
  SetTutorialStep(3);
  StartWorld();
  for (int i : GetParam().takenBefore) PutItem(i, 0);
  std::vector<int> places;
  for (int expected : GetParam().firstTwoCrates) {
    BoxView* box = field->SpawnBoxRandom();
    // The place is random here, so the check is that it held no item before. The loop variable is
    // a copy; giving it the actual index makes the common comparison below hold without touching
    // the parameter.
    if (expected == kAnyFree) {
      ASSERT_NE(box, nullptr);
      expected = IndexOf(box);
      EXPECT_EQ(std::count(GetParam().takenBefore.begin(), GetParam().takenBefore.end(), expected),
                0);
    }
    EXPECT_EQ(IndexOf(box), expected);
    // A null crate has passed the comparison as -1, and there is nothing more to look at.
    if (!box) continue;
    EXPECT_EQ(box->boxType(), BoxType::Box);
    EXPECT_EQ(box->itemGradeInside(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialCratesTest,
                         testing::Values(TutorialCase{{}, {1, 2}}, TutorialCase{{1}, {2, kAnyFree}},
                                         TutorialCase{{2}, {1, kAnyFree}},
                                         TutorialCase{{1, 2, 3, 4, 5}, {0, -1}}),
                         testing_support::PrintedName());

// No tutorial step is set here. The same call that gives plain crates of grade 0 at step 3 gives a
// BetterBox in this world.
TEST_F(CrateDropTest, AfterTheTutorialStartTimerCratesHoldTheBetterGrade) {
  StartWorld();
  BoxView* box = field->SpawnBoxRandom();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->boxType(), BoxType::BetterBox);
  EXPECT_EQ(box->itemGradeInside(), 6);  // 1 for the permanent boost + 5 of the special offer
}

// Both conditions must hold for a mystery crate: a best merged grade of 6 or more, and the drop
// chance. Grade 5 fails even with chance 1, and grade 9 fails with chance 0.
struct MysteryCase {
  int maxGradeMerged;
  float chance;
  BoxType expected;
};

void PrintTo(const MysteryCase& c, std::ostream* os) {
  *os << "best merged " << c.maxGradeMerged << " chance " << c.chance << " drops "
      << BoxView::TypeName(c.expected);
}

class MysteryDropTest : public CrateDropTest, public testing::WithParamInterface<MysteryCase> {};

TEST_P(MysteryDropTest, MysteryCratesNeedTheShopsRandomCrates) {
  PlayerPrefsManager::SetInt("max_grade_World1", GetParam().maxGradeMerged);
  field->boxMysteryDropChance = GetParam().chance;
  StartWorld();
  BoxView* box = field->SpawnBoxRandom();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->boxType(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MysteryDropTest,
                         testing::Values(MysteryCase{5, 1, BoxType::BetterBox},
                                         MysteryCase{6, 1, BoxType::BoxMystery},
                                         MysteryCase{9, 0, BoxType::BetterBox}),
                         testing_support::PrintedName());

struct MysteryGradeCase {
  float curveValue;
  int expected;
};

void PrintTo(const MysteryGradeCase& c, std::ostream* os) {
  *os << "curve " << c.curveValue << " gives grade " << c.expected;
}

class MysteryGradeTest : public CrateDropTest,
                         public testing::WithParamInterface<MysteryGradeCase> {};

// Shop's best grade 7: the grade is 1 + 6 x curve, rounded halves to even, curve kept in [0, 1].
TEST_P(MysteryGradeTest, GradeFollowsTheCurveUpToTheShopsBestGrade) {
  // The shop's best grade lies 4 below the best merged one: 11 gives 7 here, and 40 gives 36 in
  // the test of the grade table.
  PlayerPrefsManager::SetInt("max_grade_World1", 11);
  StartWorld();
  const float v = GetParam().curveValue;
  // A flat curve returns v wherever it is sampled, so the random draw has no influence on the
  // grade.
  field->boxMysteryChanceCurve = engine::AnimationCurve::Linear(0, v, 1, v);
  EXPECT_EQ(field->GetGradeRandomBox(), GetParam().expected);
}

// 0.25 gives 2.5 and rounds to 2, 0.75 gives 5.5 and rounds to 6. The curve values 3 and -1 are
// first limited to 1 and 0, which gives 7 and 1.
INSTANTIATE_TEST_SUITE_P(Cases, MysteryGradeTest,
                         testing::Values(MysteryGradeCase{0, 1}, MysteryGradeCase{0.25f, 2},
                                         MysteryGradeCase{0.5f, 4}, MysteryGradeCase{0.75f, 6},
                                         MysteryGradeCase{1, 7}, MysteryGradeCase{3, 7},
                                         MysteryGradeCase{-1, 1}),
                         testing_support::PrintedName());

TEST_F(CrateDropTest, AMysteryGradeStaysWithinTheGradeTable) {
  PlayerPrefsManager::SetInt("max_grade_World1", 40);  // the shop would offer grade 36
  StartWorld();
  // The curve's top value would pick grade 36, so the result can come only from the limit of the
  // table.
  field->boxMysteryChanceCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  EXPECT_EQ(field->GetGradeRandomBox(), kGrades - 1);
}

// Unlike on a full field, the timer goes back to 0 although no crate was made, so the next attempt
// waits for another full period.
TEST_F(CrateDropTest, WithoutATemplateOfTheTypeNoCrateIsMadeButTheTimerRestarts) {
  field->_boxTemplates.clear();
  StartWorld();
  DropTimerCrate();
  EXPECT_TRUE(log.Contains("Can't spawn box. No type BetterBox"));
  EXPECT_TRUE(CratePlaces().empty());
  EXPECT_EQ(gameplay->TimerBox(), 0);
}

struct HeldCase {
  int step;
  BoxType type;
  bool made;
};

void PrintTo(const HeldCase& c, std::ostream* os) {
  *os << "step " << c.step << " " << BoxView::TypeName(c.type) << (c.made ? " made" : " held");
}

class TutorialHoldTest : public CrateDropTest, public testing::WithParamInterface<HeldCase> {};

// Passing nullptr leaves the choice of place to the field. The field is empty, so a null result
// comes from the tutorial step and not from a lack of room.
TEST_P(TutorialHoldTest, TutorialStepsElevenAndTwelveHoldBackPlainAndMysteryCrates) {
  SetTutorialStep(GetParam().step);
  StartWorld();
  EXPECT_EQ(field->SpawnBox(GetParam().type, 0, nullptr) != nullptr, GetParam().made);
}

// Steps 10 and 13 mark the borders, where crates are made again. Within the range a BetterBox is
// held back too, while a shop crate still comes through.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialHoldTest,
    testing::Values(HeldCase{11, BoxType::Box, false}, HeldCase{12, BoxType::BoxMystery, false},
                    HeldCase{11, BoxType::BetterBox, false}, HeldCase{12, BoxType::BoxShop, true},
                    HeldCase{10, BoxType::Box, true}, HeldCase{13, BoxType::BoxMystery, true}),
    testing_support::PrintedName());

}  // namespace
