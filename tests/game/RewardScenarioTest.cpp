/*
 * Plays the free gift and the mystery crate, each on a copy of the shipped scene with World1
 * edited. The gift test launches the game three times on one data folder under chosen clocks, and
 * the order matters because each launch starts from what the previous one saved. The crate test
 * plays a single in-process game instead, since it must look at the field to learn where a crate
 * fell before it can tap it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BuildSettings.h"
#include "InProcessGame.h"
#include "ScriptRun.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

const char* kRewardStart = "2030-01-01T12:00:00";
const char* kHourLater = "2030-01-01T13:00:00";
// The clock set back by a day.
const char* kDayEarlier = "2029-12-31T12:00:00";

// The result refers into the dump passed in, so that dump has to outlive it.
const json& Gift(const json& dump) {
  return dump["worlds"]["World1"]["freeGift"];
}

std::string ReadFile(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// The game's scene with World1 changed by `edit`, written into `dir`.
template <class Edit>
std::string SceneWith(const TempDir& dir, Edit edit) {
  // The last argument makes the parser skip comments in the scene file; the one before it keeps
  // parse errors as exceptions.
  json scene = json::parse(ReadFile(std::string(build_settings::kSourceDataDir) + "/scene.json"),
                           nullptr, true, true);
  // The edit relies on World1 being the first entry.
  edit(scene["worlds"][0]);
  const std::string path = dir.path() + "/scene.json";
  std::ofstream(path) << scene.dump();
  return path;
}

// The gift locks for the default 120 minutes; the end survives a relaunch, and a clock set back
// finds it bounded to a cooldown from now. No crate drops meanwhile, so the gifts find room.
TEST(RewardScenario, TheFreeGiftCooldownSurvivesARelaunchAndIsBoundedWhenTheClockGoesBack) {
  TempDir files, data;
  const std::string scene =
      SceneWith(files, [](json& world) { world["gameplay"]["timeForBox"] = 1e9; });
  // Each call is a new launch on the same data folder, with the clock starting at `now`.
  const auto run = [&](const std::string& script, const char* now) {
    return RunScript(data.path(), script, {"--scene", scene, "--now", now});
  };
  auto first =
      run("set tutorial_step 15\nadvance 0.5\ndump\npress gift\nadvance 0.1\ndump\n", kRewardStart);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(Gift(first.dumps.at(0)), (json{{"ready", true}, {"secondsLeft", 0}}));
  EXPECT_EQ(Gift(first.dumps.at(1))["ready"], false);
  // 120 minutes are 7200 seconds.
  EXPECT_NEAR(Gift(first.dumps[1])["secondsLeft"].get<double>(), 7200, 1);
  EXPECT_EQ(first.dumps[1]["popups"], json::array({"FreeGiftPopup"}));

  auto second =
      run("advance 0.1\ndump\nclock +3600\nadvance 1.1\ndump\npress gift\nadvance 0.1\ndump\n",
          kHourLater);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  // One of the two hours has passed between the launches, so 7200 - 3600 = 3600 remain. The clock
  // then jumps over that hour, and the extra 1.1 s outlast the half second the first run played
  // before taking its gift.
  EXPECT_NEAR(Gift(second.dumps.at(0))["secondsLeft"].get<double>(), 3600, 2);
  EXPECT_EQ(Gift(second.dumps.at(1)), (json{{"ready", true}, {"secondsLeft", 0}}));
  EXPECT_EQ(Gift(second.dumps.at(2))["ready"], false);

  auto third = run("advance 0.1\ndump\n", kDayEarlier);
  ASSERT_EQ(third.exitCode, 0) << third.err;
  // The second gift was taken at about 14:00 and locks until about 16:00 on 1 January, which is 28
  // hours ahead of this clock; the wait is cut to 7200 s.
  EXPECT_NEAR(Gift(third.dumps.at(0))["secondsLeft"].get<double>(), 7200, 1);
  EXPECT_NE(ReadFile(data.path() + "/merge-idle.log").find("lies more than the cooldown ahead"),
            std::string::npos);
}

// World1's random crates are all mystery crates of grade 1 (the curve is 0) while its shop
// offers up to grade 3.
std::string MysteryScene(const TempDir& dir) {
  // With a drop chance of 1 and a curve flat at 0, the draws cannot change the crate's kind or
  // grade. Grade 1 under a limit of 3 leaves room for the video to raise it.
  return SceneWith(dir, [](json& world) {
    world["shop"]["itemAvailableToBuyOffset"] = -3;
    world["field"]["boxMysteryDropChance"] = 1;
    world["field"]["mysteryCurve"] = json::array({json::array({0, 0}), json::array({1, 0})});
  });
}

// Returns the first match, or -1 when there is none. The contains check comes first because a
// place without a crate has no type to read.
int MysteryCratePlace(const json& world) {
  for (int i = 0; i < static_cast<int>(world["places"].size()); ++i)
    if (world["places"][i].contains("crate") && world["places"][i]["crate"]["type"] == "BoxMystery")
      return i;
  return -1;
}

TEST(RewardScenario, AMysteryCrateOpensThroughItsPopupAndAVideoRaisesItsGrade) {
  TempDir dir;
  testing_support::InProcessGame game(MysteryScene(dir));
  game.Play("set tutorial_step 15\nadvance 3\n");
  // The limit of 40 presses makes a scene that yields no mystery crate fail at the ASSERT below
  // instead of looping forever.
  for (int i = 0; i < 40 && MysteryCratePlace(game.World()) < 0; ++i)
    game.Play("press crate\nadvance 0.2\n");
  const int place = MysteryCratePlace(game.World());
  ASSERT_GE(place, 0);
  game.Play("advance 1\ntap place " + std::to_string(place) + "\nadvance 0.1\n");
  EXPECT_EQ(game.Dump()["rewardPopup"],
            (json{{"kind", "mysteryBox"}, {"grade", 1}, {"spinning", true}}));
  EXPECT_NE(game.Try("press popup:claim"), "");  // not while it spins

  game.Play("advance 1.2\n");
  EXPECT_EQ(game.Dump()["rewardPopup"]["spinning"], false);
  // The watched video raises the grade from 1 to 2 and starts a new spin, so the claim has to wait
  // once more.
  game.Play("press popup:video\nadvance 5\nad watch\nadvance 0.1\n");
  EXPECT_EQ(game.Dump()["rewardPopup"],
            (json{{"kind", "mysteryBox"}, {"grade", 2}, {"spinning", true}}));
  game.Play("advance 1.2\npress popup:claim\nadvance 0.1\n");
  const json dump = game.Dump();
  EXPECT_EQ(dump["rewardPopup"], nullptr);
  EXPECT_EQ(dump["worlds"]["World1"]["places"][place]["item"], 2);
}

}  // namespace
