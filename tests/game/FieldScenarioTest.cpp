#include <gtest/gtest.h>

#include "game/DumpParts.h"

#include <filesystem>
#include <map>
#include <string>

#include "InProcessGame.h"
#include "ScriptRun.h"
#include "StoredPrefs.h"
#include "core/BoxView.h"
#include "platform/engine/Log.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

// Five taps fill the crate timer (10 s base, 1 s a tap, halved by the permanent faster-crates
// boost): a crate drops at once, even while the tutorial keeps the timer still.
const char* kFiveTaps = "press crate\npress crate\npress crate\npress crate\npress crate\n";

TEST(FieldScenario, TutorialCratesLandOnPlacesOneAndTwoThenOpenAndMerge) {
  TempDir dir;
  std::string script = std::string("set tutorial_step 3\nadvance 0.1\n") + kFiveTaps +
                       "advance 1\n" + kFiveTaps +
                       "advance 1\ndump\ntap place 1\nadvance 0.5\ntap place 2\nadvance 0.5\n"
                       "dump\ndrag 1 2\nadvance 1\ndump\n";
  auto run = RunScript(dir.path(), script, {"--seed", "7"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  json crate = {{"crate", {{"type", "Box"}, {"grade", 0}}}};
  EXPECT_EQ(World1(run.dumps[0])["places"],
            json::array({nullptr, crate, crate, nullptr, nullptr, nullptr}));
  // The first item is the top one: its place and all neighbours (here every place) earn double.
  EXPECT_EQ(World1(run.dumps[1])["places"][1], json({{"item", 0}, {"multiplier", 2}}));
  EXPECT_EQ(World1(run.dumps[1])["places"][2], json({{"item", 0}, {"multiplier", 2}}));
  const json& merged = World1(run.dumps[2]);
  EXPECT_EQ(merged["places"][1], nullptr);
  EXPECT_EQ(merged["places"][2], json({{"item", 1}, {"multiplier", 2}}));
  EXPECT_EQ(merged["exp"], 1);
  EXPECT_EQ(merged["maxGradeMerged"], 1);
}

// Quick gestures (a finger that lands with its press, a drag of one move) open and merge as the
// slow ones of a mouse do, and the interface's buttons take them too.
class GestureSpeed : public testing::TestWithParam<bool> {};

TEST_P(GestureSpeed, CratesOpenAndItemsMergeAsWithAMouse) {
  testing_support::InProcessGame game;
  game.session().SetQuickGestures(GetParam());
  game.Play(std::string("set tutorial_step 3\nadvance 0.1\n") + kFiveTaps + "advance 1\n" +
            kFiveTaps + "advance 1\ntap place 1\nadvance 0.5\ntap place 2\nadvance 0.5\n");
  EXPECT_EQ(game.World()["places"][2], json({{"item", 0}, {"multiplier", 2}}));
  game.Play("drag 1 2\nadvance 1\n");
  EXPECT_EQ(game.World()["places"][1], nullptr);
  EXPECT_EQ(game.World()["places"][2], json({{"item", 1}, {"multiplier", 2}}));
}

INSTANTIATE_TEST_SUITE_P(QuickAndSlow, GestureSpeed, testing::Bool());

TEST(FieldScenario, MergingRaisesTheLevelAndAddsAPlace) {
  testing_support::InProcessGame game;
  game.Play("set tutorial_step 15\nadvance 0.1\n");
  for (int round = 0; round < 4 && game.World()["level"] == 0; ++round) {
    game.ClosePopups();
    while (game.World()["freePlaces"] > 0) game.Play(std::string(kFiveTaps) + "advance 0.6\n");
    json places = game.World()["places"];
    for (size_t i = 0; i < places.size(); ++i)
      if (places[i].contains("crate"))
        game.Play("tap place " + std::to_string(i) + "\nadvance 0.2\n");
    // Merge equal grades, lowest first, until no pair is left.
    for (bool merged = true; merged && game.World()["level"] == 0;) {
      merged = false;
      places = game.World()["places"];
      for (size_t i = 0; i < places.size() && !merged; ++i)
        for (size_t j = i + 1; j < places.size() && !merged; ++j)
          if (places[i].contains("item") && places[j].contains("item") &&
              places[i]["item"] == places[j]["item"]) {
            game.ClosePopups();
            game.Play("drag " + std::to_string(i) + " " + std::to_string(j) + "\nadvance 0.3\n");
            merged = true;
          }
    }
  }
  json world = game.World();
  EXPECT_EQ(world["level"], 1);
  EXPECT_GE(world["exp"], 40);
  game.Play("advance 0.5\n");
  EXPECT_EQ(game.World()["places"].size(), 7u);
}

// The first place holding a crate of that type, or (`other`) of any other type; -1 when none.
int CratePlace(const json& places, const std::string& type, bool other = false) {
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i].contains("crate") && (places[i]["crate"]["type"] == type) != other)
      return static_cast<int>(i);
  return -1;
}

// "drag I J" for the first two places holding items of one grade; empty when there are none.
std::string MergeMove(const json& places) {
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = i + 1; j < places.size(); ++j)
      if (places[i].contains("item") && places[j].contains("item") &&
          places[i]["item"] == places[j]["item"])
        return "drag " + std::to_string(i) + " " + std::to_string(j) + "\nadvance 0.3\n";
  return "";
}

TEST(FieldScenario, TheFirstMysteryCrateOpensThroughItsPopupIntoAnItemWithItsExperience) {
  testing_support::InProcessGame game;
  engine::LogCapture log;
  game.Play("set tutorial_step 15\nadvance 0.1\n");
  int mystery = -1;
  for (int round = 0; round < 200 && mystery < 0; ++round) {
    game.ClosePopups();
    const json places = game.World()["places"];
    mystery = CratePlace(places, "BoxMystery");
    if (mystery >= 0) break;
    if (const int crate = CratePlace(places, "BoxMystery", true); crate >= 0)
      game.Play("tap place " + std::to_string(crate) + "\nadvance 0.2\n");
    else if (const std::string merge = MergeMove(places); !merge.empty())
      game.Play(merge);
    else
      game.Play(std::string(kFiveTaps) + "advance 0.6\n");
  }
  ASSERT_GE(mystery, 0) << "no mystery crate dropped";
  const json before = game.World();
  // Mystery crates drop once the shop offers grade 2: the best grade merged is at least 6.
  EXPECT_GE(before["maxGradeMerged"], 6);

  game.Play("tap place " + std::to_string(mystery) + "\nadvance 1.2\n");
  const json shown = game.Dump()["rewardPopup"];
  ASSERT_EQ(shown["kind"], "mysteryBox");
  EXPECT_EQ(shown["spinning"], false);
  EXPECT_TRUE(game.World()["places"][mystery].contains("crate"));  // until the popup closes
  game.Play("press popup:claim\nadvance 0.2\n");

  const json after = game.World();
  ASSERT_TRUE(after["places"][mystery].contains("item")) << after["places"][mystery];
  const int grade = after["places"][mystery]["item"];
  EXPECT_EQ(grade, shown["grade"]);
  EXPECT_GE(grade, 1);
  EXPECT_LE(grade, before["maxGradeMerged"].get<int>() - 4);  // the shop's best grade
  EXPECT_EQ(after["exp"], before["exp"].get<int>() + BoxView::GetExpBonus(grade));
  EXPECT_FALSE(log.Contains("opens at once"));
}

TEST(FieldScenario, SameSeedAndScriptGiveTheSameDumps) {
  std::string script = std::string("set tutorial_step 15\n") + kFiveTaps + "advance 3\n" +
                       kFiveTaps + "advance 3\ndump\ntap place 0\ntap place 3\nadvance 1\ndump\n";
  TempDir a, b;
  auto first = RunScript(a.path(), script, {"--seed", "42"});
  // The advertising identifier is the installation's own, not the seed's: b gets a's.
  std::filesystem::copy_file(a.path() + "/advertising_id", b.path() + "/advertising_id");
  auto second = RunScript(b.path(), script, {"--seed", "42"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
}

TEST(FieldScenario, BadScriptLineStopsBeforeAnythingRunsAndSavesNothing) {
  TempDir dir;
  auto run = RunScript(dir.path(), "set tutorial_step 15\nadvance 1\nfly away\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("script line 3: unknown command 'fly'"), std::string::npos) << run.err;
  auto failing = RunScript(dir.path(), "set tutorial_step 4\nadvance 1\ntap place 99\n");
  EXPECT_EQ(failing.exitCode, 2);
  EXPECT_NE(failing.err.find("place 99 does not exist"), std::string::npos) << failing.err;
  EXPECT_EQ(testing_support::StoredPrefs(dir.path()), (std::map<std::string, std::string>{}));
  auto next = RunScript(dir.path(), "dump\n");
  ASSERT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(next.dumps.at(0)["tutorialStep"], 1);  // a new game at its welcome tip: nothing kept
}

}  // namespace
