/*
 * Exercises the field in a running world: places that follow the level, items that are put, merged
 * and cached, the rescue of a stuck field and the choice of a free place. The fixture pushes the
 * crate timer far away and starts the world, after which tests act through field, gameplay and
 * PutItem and read back grades, events and log lines. Some reactions come only on a later frame,
 * such as the stuck check and the camera's reframing, so those tests call Frame before they look.
 * Two parameterised suites run tables of cases through the same fixture.
 */
#include "core/GameFieldController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "core/CameraController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "features/achievements/AchievementsController.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Random.h"
#include "support/ParamName.h"
#include "support/WorldFixture.h"

using BoxType = BoxView::BoxType;

namespace {

class GameFieldControllerTest : public testing_support::WorldFixture {
 protected:
  GameFieldControllerTest() {
    gameplay->timeForBox = 1e6f;  // no timer crates unless a test asks for them
    StartWorld();
  }

  // Gives one entry per place in place order. A place without an item reads -1, and so does a
  // place that holds a crate.
  std::vector<int> GradesOnPlaces() const {
    std::vector<int> grades;
    for (const auto& place : field->Places) {
      const Item* item = place->GetItem();
      grades.push_back(item ? item->Grade() : -1);
    }
    return grades;
  }
};

TEST_F(GameFieldControllerTest, ANewFieldHasTheDefaultPlacesNamedInOrder) {
  ASSERT_EQ(field->Places.size(), 6u);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(PlaceAt(i)->gameObject()->name, "Place_World1_" + std::to_string(i));
  EXPECT_TRUE(field->isLoaded);
  EXPECT_EQ(field->FreeSpaceCount(), 6);
  EXPECT_FLOAT_EQ(PlaceAt(3)->transform().position().y, -1);  // laid out: row 1 is below
}

// The early-stopping check agrees with the count at every filling.
TEST_F(GameFieldControllerTest, HasFreeSpaceExactlyWhileAPlaceIsFree) {
  for (int i = 0; i < 6; ++i) {
    // Compared before each put, so the loop covers 0 to 5 filled places and the lines after it
    // cover the full field.
    EXPECT_EQ(field->HasFreeSpace(), field->FreeSpaceCount() > 0) << i << " filled";
    PutItem(i, 1);
  }
  EXPECT_FALSE(field->HasFreeSpace());
  // Destroying the item is enough to free its place, with no frame needed in between.
  engine.Destroy(PlaceAt(5)->GetItem()->gameObject());
  EXPECT_TRUE(field->HasFreeSpace());
}

TEST_F(GameFieldControllerTest, EachLevelAddsAPlaceAndAsksForTheLevelUpPopupOncePerPlace) {
  gameplay->AddExp(40 + 46 + 74);  // level 0 to level 3 at once
  EXPECT_EQ(field->Places.size(), 9u);
  // One call covers the whole difference of three places: the summary is logged once, while the
  // spawn and popup lines come once per added place.
  EXPECT_EQ(log.Count("OnLevelUp. Needed places: 9   6"), 1);
  EXPECT_EQ(log.Count("Spawn additional place"), 3);
  EXPECT_EQ(log.Count("level-up popup"), 3);
  EXPECT_EQ(PlaceAt(8)->gameObject()->name, "Place_World1_8");
  EXPECT_FLOAT_EQ(PlaceAt(6)->transform().position().y, 3);  // row 2 above row 0
}

TEST_F(GameFieldControllerTest, ALevelUpAsksTheCameraToReframeSmoothlyOnTheNextFrame) {
  engine::GameObject* cameraObject = engine.CreateGameObject("Main Camera");
  cameraObject->AddComponent<engine::Camera>();
  auto* camera = cameraObject->AddComponent<CameraController>();
  const std::pair<engine::Ref<engine::GameObject>*, engine::Vec3> markers[] = {
      {&camera->_posTop, {0, 5}},
      {&camera->_posBottom, {0, -5}},
      {&camera->_posLeft, {-5, 0}},
      {&camera->_posRightNone, {5, 0}}};
  for (auto [marker, position] : markers) {
    *marker = engine.CreateGameObject("Marker", cameraObject);
    (*marker)->transform().SetLocalPosition(position);
  }
  // Lets the camera settle before the level-up, so the scaling seen later comes from AddExp.
  Frame();
  gameplay->AddExp(40);
  EXPECT_FALSE(camera->isScaling);
  Frame();
  EXPECT_TRUE(camera->isScaling);
}

TEST_F(GameFieldControllerTest, SurplusPlacesAreRemovedFromTheEnd) {
  field->defaultPlacesCount = 4;
  // The last place that should survive. Finding the same pointer afterwards shows that places 4
  // and 5 went and the rest were not rebuilt.
  Place* kept = PlaceAt(3);
  field->SyncPlacesCount(false);
  Frame();
  EXPECT_EQ(field->Places.size(), 4u);
  EXPECT_EQ(PlaceAt(3), kept);
  EXPECT_EQ(log.Count("Remove 1 place"), 2);
  // Checks the scene as well as the list, since a place dropped from Places could still be left as
  // a child of the field.
  EXPECT_EQ(field->gameObject()->children().size(), 4u);
}

TEST_F(GameFieldControllerTest, NewItemStandsOnItsPlaceAndRaisesFieldChanged) {
  int changes = 0;
  field->OnFieldChanged.Subscribe([&] { ++changes; });
  Item* item = PutItem(2, 3);
  EXPECT_EQ(item->gameObject()->parent(), PlaceAt(2)->gameObject());
  EXPECT_EQ(item->place(), PlaceAt(2));
  EXPECT_EQ(item->Grade(), 3);
  EXPECT_EQ(item->transform().localPosition(), engine::Vec3(0, 0, Item::kDepth));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(field->Items.size(), 1u);
  EXPECT_EQ(field->MaxItemGradeOnField(), 3);
  EXPECT_EQ(field->FreeSpaceCount(), 5);
}

TEST_F(GameFieldControllerTest, MergeUpgradesTheTargetRemovesTheDroppedAndAddsTheNewGradeAsExp) {
  Item* dropped = PutItem(0, 2);
  Item* target = PutItem(1, 2);
  // The order of arguments matters: the first item disappears and the second is upgraded in place.
  // Two items of grade 2 make a 3, and that new grade is also the experience gained.
  field->MergeItems(dropped, target);
  Frame();
  EXPECT_EQ(target->Grade(), 3);
  EXPECT_EQ(PlaceAt(0)->GetItem(), nullptr);
  EXPECT_EQ(field->Items.size(), 1u);
  EXPECT_EQ(gameplay->expTotal(), 3);
  EXPECT_TRUE(log.Contains("Analytics [NetworkStatsSender]: SubmitScoreCooldown 1"));
}

TEST_F(GameFieldControllerTest, ItemsOfTheHighestGradeDoNotMerge) {
  // The highest grade is 9 here, as grades count from 0. Neither this merge nor the one with a
  // null item may change the field or give experience; both only leave a log line.
  Item* dropped = PutItem(0, kGrades - 1);
  Item* target = PutItem(1, kGrades - 1);
  field->MergeItems(dropped, target);
  field->MergeItems(nullptr, target);
  Frame();
  EXPECT_TRUE(log.Contains("Can't merge - MAX GRADE!"));
  EXPECT_TRUE(log.Contains("Can't merge - one item is null"));
  EXPECT_EQ(GradesOnPlaces(), (std::vector<int>{9, 9, -1, -1, -1, -1}));
  EXPECT_EQ(gameplay->expTotal(), 0);
}

TEST_F(GameFieldControllerTest, OnlyAMergeAboveEveryEarlierGradeUnlocksANewItem) {
  int unlocked = 0;
  field->OnNewItemUnlocked.Subscribe([&] { ++unlocked; });
  std::vector<std::pair<AchievementType, int>> direct;
  const engine::Subscription feed = AchievementsController::Of("World1")->onIncrement.Listen(
      [&](AchievementType type, int count, bool isSet) {
        // Keeps just the reports flagged isSet, so that other achievement reports from the same
        // merge do not get in front of the one checked below.
        if (isSet) direct.emplace_back(type, count);
      });
  field->MergeItems(PutItem(0, 3), PutItem(1, 3));
  EXPECT_EQ(field->MaxItemGradeMerged(), 4);
  EXPECT_EQ(unlocked, 1);
  // Grades count from 0, so reaching grade 4 is reported as 5 discovered gems.
  EXPECT_EQ(direct.front(), std::make_pair(AchievementType::discover_gems, 5));
  // This merge reaches 4 again, which only equals the record, and the next one reaches 2. Neither
  // is above it, so no second unlock may be raised.
  field->MergeItems(PutItem(2, 3), PutItem(3, 3));
  field->MergeItems(PutItem(4, 1), PutItem(5, 1));
  EXPECT_EQ(field->MaxItemGradeMerged(), 4);
  EXPECT_EQ(unlocked, 1);
}

struct StuckCase {
  std::vector<int> grades;  // one per place, in place order
  bool withCrate;           // a crate replaces the last item
  std::vector<int> expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// StuckCase.
void PrintTo(const StuckCase& c, std::ostream* os) {
  *os << "grades";
  // With a crate the last grade is never put on the field, so it is left out of the printed case
  // too. The entry must still be there, or a real grade would be dropped from the text.
  for (size_t i = 0; i < c.grades.size(); ++i)
    if (!c.withCrate || i + 1 < c.grades.size()) *os << " " << c.grades[i];
  if (c.withCrate) *os << " and a crate";
}

class StuckRescueTest : public GameFieldControllerTest,
                        public testing::WithParamInterface<StuckCase> {};

TEST_P(StuckRescueTest, AFullFieldWithNothingToMergeUpgradesItsLowestItems) {
  const StuckCase& c = GetParam();
  for (int i = 0; i < 6; ++i)
    if (c.withCrate && i == 5)
      PutBox(i, BoxType::BoxShop, 0);
    else
      PutItem(i, c.grades[i]);
  Frame();  // the check runs on the frame after the last new item
  EXPECT_EQ(GradesOnPlaces(), c.expected);
}

// In the first case the lone 2 becomes 3 and pairs with the 3 beside it; in the second the 0
// becomes 1 and pairs with the other 1. The third already has two 2s to merge, and the fourth has
// a crate, so both stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, StuckRescueTest,
                         testing::Values(StuckCase{{2, 3, 5, 7, 8, 9}, false, {3, 3, 5, 7, 8, 9}},
                                         StuckCase{{8, 1, 6, 0, 3, 4}, false, {8, 1, 6, 1, 3, 4}},
                                         StuckCase{{2, 3, 5, 7, 8, 2}, false, {2, 3, 5, 7, 8, 2}},
                                         StuckCase{{2, 3, 5, 7, 8, 9}, true, {2, 3, 5, 7, 8, -1}}),
                         testing_support::PrintedName());

TEST_F(GameFieldControllerTest, AFieldWithAFreePlaceIsNotStuck) {
  FillWith({2, 3, 5, 7, 8});
  Frame();
  EXPECT_FALSE(field->CheckStuck());
  EXPECT_EQ(GradesOnPlaces(), (std::vector<int>{2, 3, 5, 7, 8, -1}));
}

// Which places are taken, and which free place the walk must end on whatever its start.
struct FreePlaceCase {
  std::set<int> taken;
  // Place indices, with -1 standing for a null result on a full field.
  std::set<int> acceptable;
};

void PrintTo(const FreePlaceCase& c, std::ostream* os) {
  *os << "taken";
  for (int i : c.taken) *os << " " << i;
}

class RandomFreePlaceTest : public GameFieldControllerTest,
                            public testing::WithParamInterface<FreePlaceCase> {};

TEST_P(RandomFreePlaceTest, WalksOnFromARandomStartWrappingToTheFront) {
  for (int i : GetParam().taken) PutItem(i, 0);
  std::set<int> seen;
  // Fixed seeds keep the test repeatable. The sets are compared for equality, so it fails on a
  // place that should not be chosen and also on an acceptable one that no seed reaches.
  for (uint64_t seed = 0; seed < 40; ++seed) {
    engine::Random::Seed(seed);
    Place* place = field->GetRandomFreePlace();
    // The sibling index serves as the place index, because places are children of the field in
    // order.
    seen.insert(place ? place->gameObject()->siblingIndex() : -1);
  }
  EXPECT_EQ(seen, GetParam().acceptable);
}

// With 0 and 3 free, a start on 1 or 2 walks on to 3, while a start on 4 or 5 wraps round to 0.
// With only place 0 free, every start but 0 has to wrap.
INSTANTIATE_TEST_SUITE_P(Cases, RandomFreePlaceTest,
                         testing::Values(FreePlaceCase{{1, 2, 3, 4, 5}, {0}},
                                         FreePlaceCase{{0, 1, 2, 3, 4}, {5}},
                                         FreePlaceCase{{0, 1, 2, 3, 4, 5}, {-1}},
                                         FreePlaceCase{{1, 2, 4, 5}, {0, 3}}),
                         testing_support::PrintedName());

TEST_F(GameFieldControllerTest, ExtentCoversEveryPlaceAndHalfASpacingAround) {
  GameFieldController::MinMaxPositions extent = field->GetMinMaxPositions();
  // Places are 2 apart, with columns at x = -2, 0, 2 and rows at y = 1, -1. Half a spacing more on
  // each side gives -3 to 3 and -2 to 2.
  EXPECT_EQ(extent.min, engine::Vec2(-3, -2));
  EXPECT_EQ(extent.max, engine::Vec2(3, 2));
}

TEST_F(GameFieldControllerTest, CacheResyncDropsGoneItemsAndAddsUnlistedOnes) {
  Item* gone = PutItem(0, 1);
  Item* unlisted = PutItem(1, 1);
  // Removes the list entry only; the item still stands on place 1, which is how the resync can
  // find it again.
  std::erase(field->Items, engine::Ref<Item>(unlisted));
  gone->Dispose();
  Frame();
  field->CacheItemResync();
  ASSERT_EQ(field->Items.size(), 1u);
  EXPECT_EQ(field->Items.front(), unlisted);
  EXPECT_EQ(log.Count("ItemCache: Remove wrong item"), 1);
  EXPECT_EQ(log.Count("ItemCache: Add missing item"), 1);
}

TEST_F(GameFieldControllerTest, CacheIsRepairedWhenTheFieldIsShownAgainLaterThanFiveSeconds) {
  Item* unlisted = PutItem(1, 1);
  std::erase(field->Items, engine::Ref<Item>(unlisted));
  world->SetActive(false);
  world->SetActive(true);
  // The first hide and show comes too soon to trigger a repair, so the list is still empty. The
  // same toggle after five more seconds brings the item back.
  EXPECT_TRUE(field->Items.empty());
  Advance(5);
  world->SetActive(false);
  world->SetActive(true);
  EXPECT_EQ(field->Items.size(), 1u);
}

}  // namespace
