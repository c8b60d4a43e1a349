#include "features/achievements/AchievementsFeed.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "core/BoxView.h"
#include "core/GameEvents.h"
#include "core/GameplayController.h"
#include "features/achievements/Achievements.h"
#include "persistence/PrefsTest.h"

namespace {

using Feed = std::tuple<AchievementType, int, bool>;

// World1 with its gameplay controller, its achievements heard from the first feed on.
class AchievementsFeedTest : public persistence_testing::PrefsTest {
 protected:
  AchievementsFeedTest() {
    AchievementsFeed::Wire();
    world = engine.CreateGameObject("World1");
    engine.CreateGameObject("gameplay", world)->AddComponent<GameplayController>();
    heard = Achievements::Of("World1").onIncrement.Listen(
        [this](AchievementType type, int count, bool isSet) {
          feeds.emplace_back(type, count, isSet);
        });
  }

  void OpenCrate(BoxView::BoxType type) {
    BoxView* crate = engine.CreateGameObject("crate", world)->AddComponent<BoxView>();
    crate->_boxType = type;
    GameEvents::onCrateOpened.Raise("World1", *crate);
  }

  engine::GameObject* world;
  std::vector<Feed> feeds;
  engine::Subscription heard;
};

TEST_F(AchievementsFeedTest, EachEventFeedsItsKind) {
  struct Case {
    const char* event;
    std::function<void()> raise;
    Feed feed;
  };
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
    feeds.clear();
    c.raise();
    EXPECT_EQ(feeds, std::vector<Feed>{c.feed}) << c.event;
  }
}

TEST_F(AchievementsFeedTest, AWorldWithoutGameplayIsFedNothing) {
  int fed = 0;
  const engine::Subscription other =
      Achievements::Of("World2").onIncrement.Listen([&](AchievementType, int, bool) { ++fed; });
  GameEvents::onItemsMerged.Raise("World2", 1);
  GameEvents::onCrateButtonTapped.Raise("World2");
  EXPECT_EQ(fed, 0);
  EXPECT_TRUE(feeds.empty());
}

}  // namespace
