/*
 * These scenarios fill the field with items, press the autoplay button and answer the video it
 * brings up, then compare the items before and after. The helpers read the field through the
 * world's JSON state, so a merge shows as fewer items and a higher best grade. Only a video
 * watched to its end starts autoplay.
 */
#include <gtest/gtest.h>

#include <string>

#include "InProcessGame.h"
#include "platform/engine/Log.h"

namespace {

using nlohmann::json;

// A field after the tutorial: the autoplay booster recharged, the ad units loaded, the timer's
// crates on every place and opened into items.
void PlayUntilTheFieldIsFull(testing_support::InProcessGame& game) {
  game.Play("set tutorial_step 15\nclock +600\nadvance 70\n");
  const json places = game.World()["places"];
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i].contains("crate")) game.Play("tap place " + std::to_string(i) + "\nadvance 1\n");
  game.ClosePopups();
}

struct Items {
  int count = 0;
  // Below grade 0, so the first item found replaces it and a field without items stays at -1.
  int bestGrade = -1;
};

Items ItemsOf(const json& world) {
  Items items;
  for (const json& place : world["places"])
    if (place.contains("item")) {
      ++items.count;
      items.bestGrade = std::max(items.bestGrade, place["item"].get<int>());
    }
  return items;
}

// Long enough for the ad-break countdown in front of the video.
constexpr const char* kUntilTheVideoShows = "advance 5\n";

TEST(AutoplayScenario, AWatchedVideoStartsAutoplayAndItMergesTheField) {
  testing_support::InProcessGame game;
  PlayUntilTheFieldIsFull(game);
  const Items before = ItemsOf(game.World());
  // A merge takes two items, so with fewer the comparisons below could not hold.
  ASSERT_GE(before.count, 2);
  EXPECT_EQ(game.World()["autoplay"]["state"], "ready");
  EXPECT_EQ(game.World()["autoplay"]["text"], "START");

  game.Play(std::string("press autoplay\n") + kUntilTheVideoShows + "ad watch\nadvance 0.2\n");
  json autoplay = game.World()["autoplay"];
  EXPECT_EQ(autoplay["state"], "active");
  EXPECT_EQ(autoplay["sliding"], true);
  game.Play("advance 10\n");
  const Items after = ItemsOf(game.World());
  // Two items of grade 0 merge into one of grade 1: the count falls from 2 to 1 and the best grade
  // rises from 0 to 1. Crates that drop meanwhile are not counted.
  EXPECT_LT(after.count, before.count);
  EXPECT_GT(after.bestGrade, before.bestGrade);
}

TEST(AutoplayScenario, AVideoClosedEarlyLeavesAutoplayReady) {
  engine::LogCapture log;
  testing_support::InProcessGame game;
  PlayUntilTheFieldIsFull(game);
  const Items before = ItemsOf(game.World());
  game.Play(std::string("press autoplay\n") + kUntilTheVideoShows + "ad close\nadvance 10\n");
  EXPECT_TRUE(log.Contains("NOT REWARDED"));
  EXPECT_EQ(game.World()["autoplay"]["state"], "ready");
  EXPECT_EQ(ItemsOf(game.World()).count, before.count);
}

}  // namespace
