/*
 * Raises events through GameEvents and checks what they bring to the achievements of World1. The
 * fixture wires the feed, builds the world and then listens to onIncrement, so the vector of
 * (type, count, isSet) triples shows what came through. One test walks a table of events, one
 * raises them for a world without achievements, and the last reads the points total instead of the
 * triples.
 */
#include "features/achievements/AchievementsFeed.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "core/BoxView.h"
#include "core/GameEvents.h"
#include "core/GameplayController.h"
#include "features/achievements/AchievementsController.h"
#include "persistence/PrefsTest.h"

namespace {

using Feed = std::tuple<AchievementType, int, bool>;

// World1 with its gameplay controller, its achievements heard from the first feed on.
class AchievementsFeedTest : public persistence_testing::PrefsTest {
 protected:
  AchievementsFeedTest() {
    AchievementsFeed::Wire();
    world = engine.CreateGameObject("World1");
    engine::GameObject* controllers = engine.CreateGameObject("controllers", world);
    controllers->AddComponent<GameplayController>();
    controllers->AddComponent<AchievementsController>();
    // Of gives null for a world without an AchievementsController and is dereferenced here at
    // once, so this comes after the component has been added.
    heard = AchievementsController::Of("World1")->onIncrement.Listen(
        [this](AchievementType type, int count, bool isSet) {
          feeds.emplace_back(type, count, isSet);
        });
  }

  // The crate gets its type before the event is raised, because the type decides which achievement
  // is fed. The crate stays in World1 afterwards.
  void OpenCrate(BoxView::BoxType type) {
    BoxView* crate = engine.CreateGameObject("crate", world)->AddComponent<BoxView>();
    crate->_boxType = type;
    GameEvents::onCrateOpened.Raise("World1", *crate);
  }

  engine::GameObject* world;
  std::vector<Feed> feeds;
  // Declared after feeds and so destroyed before it: the callback appends to that vector.
  engine::Subscription heard;
};

TEST_F(AchievementsFeedTest, EachEventFeedsItsKind) {
  struct Case {
    const char* event;
    std::function<void()> raise;
    Feed feed;
  };
  // Grades count from 0, so a new highest grade of 4 is fed as 5 gems discovered. The rows with
  // true carry the total reached, those with false add 1 per event, whatever the event's own
  // number: a merge raised with 4 still counts once.
  const Case cases[] = {
      {"new highest grade",
       [] { GameEvents::onNewHighestGrade.Raise("World1", 4); },
       {AchievementType::discover_gems, 5, true}},
      {"merge",
       [] { GameEvents::onItemsMerged.Raise("World1", 4); },
       {AchievementType::merge_times, 1, false}},
      {"level",
       [] { GameEvents::onLevelUp.Raise("World1", 3); },
       {AchievementType::reach_level, 3, true}},
      {"crate button",
       [] { GameEvents::onCrateButtonTapped.Raise("World1"); },
       {AchievementType::tap_crate_times, 1, false}},
      {"paid purchase",
       [] { GameEvents::onItemBuyed.Raise("World1", 2, false); },
       {AchievementType::buy_gems, 1, false}},
      {"video purchase",
       [] { GameEvents::onItemBuyed.Raise("World1", 2, true); },
       {AchievementType::buy_gems, 1, false}},
      {"timer crate",
       [this] { OpenCrate(BoxView::BoxType::Box); },
       {AchievementType::open_crates, 1, false}},
      {"shop crate",
       [this] { OpenCrate(BoxView::BoxType::BoxShop); },
       {AchievementType::open_crates, 1, false}},
      {"mystery crate",
       [this] { OpenCrate(BoxView::BoxType::BoxMystery); },
       {AchievementType::open_mystery_boxes, 1, false}},
      {"gift crate",
       [this] { OpenCrate(BoxView::BoxType::BoxGift); },
       {AchievementType::open_mystery_boxes, 1, false}},
  };
  for (const Case& c : cases) {
    // Comparing the whole vector also catches a second, unexpected feed, which needs it empty
    // before the next event.
    feeds.clear();
    c.raise();
    EXPECT_EQ(feeds, std::vector<Feed>{c.feed}) << c.event;
  }
}

TEST_F(AchievementsFeedTest, AWorldWithoutAchievementsIsFedNothing) {
  engine::GameObject* other = engine.CreateGameObject("World2");
  engine.CreateGameObject("gameplay", other)->AddComponent<GameplayController>();
  GameEvents::onItemsMerged.Raise("World2", 1);
  GameEvents::onCrateButtonTapped.Raise("World2");
  EXPECT_EQ(AchievementsController::Of("World2"), nullptr);
  // The listener belongs to World1, so this shows that the events of World2 did not reach its
  // achievements either.
  EXPECT_TRUE(feeds.empty());
}

// A merge result and an item out of a crate add the points of their grade (2^grade, 1 for 0);
// the crate's opening itself adds none.
TEST_F(AchievementsFeedTest, MergeResultsAndUnboxedItemsAddTheirPoints) {
  Achievements& achievements = *AchievementsController::Of("World1");
  GameEvents::onItemsMerged.Raise("World1", 3);
  GameEvents::onCrateUnboxed.Raise("World1", 0);
  OpenCrate(BoxView::BoxType::Box);
  GameEvents::onCrateUnboxed.Raise("World1", 5);
  // Grades 3, 0 and 5 give 8, 1 and 32, so 41; points for the opened crate would show as a
  // surplus.
  EXPECT_EQ(achievements.PointsCurrent(), 8 + 1 + 32);
}

}  // namespace
