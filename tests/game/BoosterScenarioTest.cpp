#include <gtest/gtest.h>

#include <string>

#include "InProcessGame.h"
#include "ScriptRun.h"
#include "platform/engine/Log.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The tutorial done, one item opened from a crate, then the first cooldown of the coins booster
// (180 s) waited out.
constexpr const char* kItemOnTheField =
    "set tutorial_step 15\nadvance 0.1\n"
    "press crate\npress crate\npress crate\npress crate\npress crate\n"
    "advance 1\ntap place 0\ntap place 1\ntap place 2\ntap place 3\ntap place 4\ntap place 5\n"
    "advance 0.5\n";
constexpr const char* kUntilReady = "advance 181\n";
// The booster popup's video, with the time for the ad-break countdown before it shows.
constexpr const char* kVideoAsked = "press booster\npress popup:video\nadvance 5\n";

json CoinsBooster(const json& dump) {
  return dump["worlds"]["World1"]["boosters"]["CoinsPerSecond"];
}

TEST(BoosterScenario, AWatchedVideoActivatesTheCoinsBoosterAndDoublesTheIncome) {
  testing_support::InProcessGame game;
  game.Play(std::string(kItemOnTheField) + kUntilReady);
  const double income = game.World()["coinsPerSecond"].get<double>();
  ASSERT_GT(income, 0);
  ASSERT_EQ(CoinsBooster(game.Dump())["state"], "ready");
  game.Play(std::string(kVideoAsked) + "ad watch\nadvance 1\n");
  const json booster = CoinsBooster(game.Dump());
  EXPECT_EQ(booster["state"], "active");
  EXPECT_EQ(booster["multiplier"], 2);
  EXPECT_GT(booster["secondsLeft"].get<double>(), 290);
  EXPECT_DOUBLE_EQ(game.World()["coinsPerSecond"].get<double>(), 2 * income);
}

TEST(BoosterScenario, AVideoClosedEarlyLeavesTheBoosterReady) {
  engine::LogCapture log;
  testing_support::InProcessGame game;
  game.Play(std::string(kItemOnTheField) + kUntilReady + kVideoAsked + "ad close\nadvance 1\n");
  const json booster = CoinsBooster(game.Dump());
  EXPECT_EQ(booster["state"], "ready");
  EXPECT_EQ(booster["multiplier"], 1);
  EXPECT_TRUE(log.Contains("Booster not rewarded"));
}

// The cycle goes on across launches on one data folder: an active period still ahead continues,
// one that ran out while the game was closed gives a fresh cooldown, and a clock set back bounds
// the cooldown instead of stretching it. The ads are consented to, so the video can show.
TEST(BoosterScenario, TheCycleContinuesAcrossLaunches) {
  testing_support::TempDir data;
  const auto run = [&](const std::string& script, const char* now) {
    auto result = testing_support::RunScript(
        data.path(), script, {"--seed", "5", "--now", now, "--consent", "ads=yes,analytics=no"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result;
  };
  auto first = run(std::string("set tutorial_step 15\n") + kUntilReady + kVideoAsked +
                       "ad watch\nadvance 1\ndump\n",
                   "2030-01-01T12:00:00");
  ASSERT_EQ(first.dumps.size(), 1u);
  EXPECT_EQ(CoinsBooster(first.dumps[0])["state"], "active");

  auto soon = run("dump\n", "2030-01-01T12:04:00");
  ASSERT_EQ(soon.dumps.size(), 1u);
  EXPECT_EQ(CoinsBooster(soon.dumps[0])["state"], "active");

  auto later = run("dump\nclock -86400\nadvance 1\ndump\n", "2030-01-01T14:00:00");
  ASSERT_EQ(later.dumps.size(), 2u);
  EXPECT_EQ(CoinsBooster(later.dumps[0]),
            json({{"state", "cooldown"}, {"secondsLeft", 180}, {"multiplier", 1}}));
  const json bounded = CoinsBooster(later.dumps[1]);
  EXPECT_EQ(bounded["state"], "cooldown");
  EXPECT_LE(bounded["secondsLeft"].get<double>(), 180);
}

}  // namespace
