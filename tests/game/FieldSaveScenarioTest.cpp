#include <gtest/gtest.h>

#include "game/DumpParts.h"

#include <signal.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "ScriptRun.h"
#include "SignalledRun.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

const char* kSaveStart = "2030-01-01T12:00:00";
const char* kStartPlus95 = "2030-01-01T12:01:35";

std::string Repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

// The indices of the places of World1 that hold a crate.
std::vector<int> CratePlaces(const json& dump) {
  std::vector<int> out;
  const json& places = World1(dump)["places"];
  for (int i = 0; i < static_cast<int>(places.size()); ++i)
    if (places[i].contains("crate")) out.push_back(i);
  return out;
}

// What stands on each place of World1: its item's grade or its crate, null when empty.
json Contents(const json& dump) {
  json out = json::array();
  for (const json& place : World1(dump)["places"])
    out.push_back(place.is_null()          ? place
                  : place.contains("item") ? place["item"]
                                           : place["crate"]);
  return out;
}

double Coins(const json& dump) {
  return std::stod(World1(dump)["coins"].get<std::string>());
}

// The game's scene with a crate time of 10 s in World1 (20 s, halved by the permanent boost).
class FieldSaveScenario : public ::testing::Test {
 protected:
  FieldSaveScenario() {
    std::stringstream text;
    text << std::ifstream(std::string(build_settings::kSourceDataDir) + "/scene.json").rdbuf();
    json scene = json::parse(text.str(), nullptr, true, true);
    scene["worlds"][0]["gameplay"]["timeForBox"] = 20;
    _scene = _files.path() + "/scene.json";
    std::ofstream(_scene) << scene.dump();
  }

  testing_support::ScriptResult Run(const std::string& script, const char* now) {
    auto run = RunScript(_data.path(), script, {"--scene", _scene, "--seed", "5", "--now", now});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
  }

  TempDir _files, _data;
  std::string _scene;
};

TEST_F(FieldSaveScenario, ASecondRunContinuesTheFieldAndTimeAwayTurnsIntoCratesAndCoins) {
  const std::string tenTaps = Repeat("press crate\n", 10);
  auto first = Run("set tutorial_step 15\nadvance 0.1\n" + tenTaps + "advance 0.6\n" + tenTaps +
                       "advance 0.6\ndump\n",
                   kSaveStart);
  ASSERT_EQ(first.dumps.size(), 1u);
  EXPECT_EQ(World1(first.dumps[0])["timeForBox"], 10);
  const std::vector<int> crates = CratePlaces(first.dumps[0]);
  ASSERT_EQ(crates.size(), 2u);

  // The crates were saved: the next run opens them.
  auto second =
      Run("world World1\ntap place " + std::to_string(crates[0]) + "\nadvance 0.5\ntap place " +
              std::to_string(crates[1]) + "\nadvance 0.5\ndump\n",
          kSaveStart);
  ASSERT_EQ(second.dumps.size(), 1u);
  const json& opened = World1(second.dumps[0]);
  EXPECT_TRUE(opened["places"][crates[0]].contains("item"));
  EXPECT_TRUE(opened["places"][crates[1]].contains("item"));
  EXPECT_EQ(opened["freePlaces"], 4);

  // Started at the same clock time: no time away. It quits at exactly kSaveStart.
  auto third = Run("world World1\ndump\n", kSaveStart);
  ASSERT_EQ(third.dumps.size(), 1u);
  EXPECT_EQ(Contents(third.dumps[0]), Contents(second.dumps[0]));
  EXPECT_EQ(third.dumps[0]["offlineEarningsRequested"], json::array());

  // 95 s later: 9.5 crate times round to 10 crates, of which the 4 free places take 4.
  auto fourth = Run("world World1\ndump\n", kStartPlus95);
  ASSERT_EQ(fourth.dumps.size(), 1u);
  const json& back = fourth.dumps[0];
  EXPECT_EQ(CratePlaces(back).size(), 4u);
  EXPECT_EQ(World1(back)["freePlaces"], 0);
  const double earned = Coins(back) - Coins(third.dumps[0]);
  EXPECT_GT(earned, 0);
  ASSERT_EQ(back["offlineEarningsRequested"].size(), 1u);
  EXPECT_EQ(back["offlineEarningsRequested"][0]["world"], "World1");
  EXPECT_DOUBLE_EQ(std::stod(back["offlineEarningsRequested"][0]["amount"].get<std::string>()),
                   earned);
}

TEST_F(FieldSaveScenario, ASignalDuringALongAdvanceStillSavesAndCommits) {
  const std::string script = "set tutorial_step 15\nadvance 0.1\n" + Repeat("press crate\n", 10) +
                             "advance 0.6\ndump\nadvance 1000000\n";
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    TempDir data;
    auto run = testing_support::RunScriptAndSignal(data.path(), script, signal,
                                                   {"--scene", _scene, "--now", kSaveStart});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);

    auto next =
        RunScript(data.path(), "world World1\ndump\n", {"--scene", _scene, "--now", kSaveStart});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    // Frames went on between the dump and the signal (more crates may have dropped), but all
    // that stood on the field at the dump was saved and is there again.
    json saved = Contents(next.dumps.at(0)), dumped = Contents(run.dumps[0]);
    ASSERT_EQ(saved.size(), dumped.size());
    for (size_t i = 0; i < dumped.size(); ++i)
      if (!dumped[i].is_null()) {
        EXPECT_EQ(saved[i], dumped[i]) << "place " << i;
      }
  }
}

}  // namespace
