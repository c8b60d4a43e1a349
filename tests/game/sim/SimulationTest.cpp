#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "game/sim/RunFiles.h"
#include "game/sim/Simulation.h"
#include "support/TestEngine.h"

namespace {

using testing_support::TempDir;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped scene with a plain economy: no permanent crate boosts and no mystery crates, so
// every timer crate holds a grade-0 item.
std::string WritePlainScene(const std::string& folder) {
  nlohmann::json scene =
      nlohmann::json::parse(ReadText(std::string(build_settings::kSourceDataDir) + "/scene.json"));
  scene["globalBoosters"].update({{"fasterCrates", 1},
                                  {"moreMystery", 1},
                                  {"betterCrates", 0},
                                  {"specialOffer", 0},
                                  {"specOfferBetterCrates", 0}});
  for (nlohmann::json& world : scene["worlds"]) world["field"]["boxMysteryDropChance"] = 0;
  const std::string path = folder + "/plain-scene.json";
  std::ofstream(path) << scene.dump();
  return path;
}

RunRecord Simulate(SimulateOptions options) {
  TempDir data;
  Simulation simulation(options, data.path());
  std::ostringstream progress;
  std::string error;
  EXPECT_TRUE(simulation.Run(progress, false, nullptr, &error)) << error;
  EXPECT_NE(progress.str().find("100.0%"), std::string::npos) << progress.str();
  return simulation.record();
}

const TimelineRow& RowAt(const RunRecord& record, double time, const std::string& world) {
  for (const TimelineRow& row : record.timeline)
    if (row.time == time && row.world == world) return row;
  ADD_FAILURE() << "no row at " << time << " for " << world;
  return record.timeline.front();
}

TEST(Simulation, TheSameSeedSceneAndPolicyWriteTheSameFiles) {
  TempDir folder;
  SimulateOptions options;
  options.hours = 0.1;
  options.policy = "greedy";
  options.seed = 7;
  std::string files[2];
  for (std::string& text : files) {
    TempDir out;
    std::string error;
    ASSERT_TRUE(run_files::Write(Simulate(options), out.path(), &error)) << error;
    text = ReadText(out.path() + "/timeline.csv") + ReadText(out.path() + "/events.csv");
  }
  EXPECT_EQ(files[0], files[1]);
  EXPECT_NE(files[0].find("highest_grade"), std::string::npos);
  EXPECT_NE(files[0].find("purchase"), std::string::npos);
}

// Idle, the bot lets the tutorial lead it to its first merge (one grade-1 item), then only opens
// the timer crates: within the first minute the six places hold that item and five of grade 0,
// all on doubled places (the best item's place and its neighbours). Coins per tick (every 2 s):
// grade 0 earns 2, grade 1 earns 2 * 2 + 1 = 5, so a tick pays 2 * 5 + 5 * (2 * 2) = 30 and a
// minute 30 ticks of it, 900 coins: 9 minutes after the first, 8100 more.
TEST(Simulation, AnIdleBotEarnsWhatTheIncomeFormulaGives) {
  TempDir folder;
  SimulateOptions options;
  options.hours = 10.0 / 60;
  options.policy = "idle";
  options.sceneFile = WritePlainScene(folder.path());
  const RunRecord record = Simulate(options);
  const TimelineRow& first = RowAt(record, 60, "World1");
  const TimelineRow& last = RowAt(record, 600, "World1");
  EXPECT_EQ(first.places, 6);
  EXPECT_EQ(first.freePlaces, 0);
  EXPECT_EQ(last.coinsPerSecond, 15);
  EXPECT_EQ(std::stoll(last.coins) - std::stoll(first.coins), 8100);
  EXPECT_EQ(last.level, 1);
  EXPECT_EQ(last.cratesBought, 0);
}

TEST(Simulation, TimeAwayIsPaidByTheGameOnTheNextLaunch) {
  TempDir folder;
  SimulateOptions options;
  options.hours = 1.1;
  options.policy = "idle";
  options.sceneFile = WritePlainScene(folder.path());
  options.sessions = {{true, 180}, {false, 3600}};
  const RunRecord record = Simulate(options);
  const RunEvent* paid = nullptr;
  for (const RunEvent& e : record.events)
    if (e.kind == "offline_earnings") paid = &e;
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(paid->world, "World1");
  EXPECT_NEAR(paid->time, 3780, 1);  // in the first frames of the launch
  const long long earned = std::stoll(paid->detail);
  EXPECT_GT(earned, 0);
  const long long before = std::stoll(RowAt(record, 180, "World1").coins);
  const long long after = std::stoll(RowAt(record, 3780, "World1").coins);
  EXPECT_GE(after - before, earned);  // claimed and kept
  EXPECT_EQ(RowAt(record, 3840, "World1").coinsPerSecond, 15);
}

}  // namespace
