#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScriptRun.h"
#include "StoredPrefs.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

// One grade-6 item on the field (seed 3); from here it ticks every 2 s.
const char* kOneItem =
    "set tutorial_step 15\nadvance 0.1\n"
    "press crate\npress crate\npress crate\npress crate\npress crate\n"
    "advance 1\ntap place 0\ntap place 1\ntap place 2\ntap place 3\ntap place 4\ntap place 5\n"
    "advance 0.5\n";
const std::vector<std::string> kArgs{"--seed", "3"};

std::string Frames(int count, bool dumpEach) {
  std::string script;
  for (int i = 0; i < count; ++i)
    script += dumpEach ? "advance 0.0166667\ndump\n" : "advance 0.0166667\n";
  return script;
}

std::string Coins(const json& dump) {
  return dump["worlds"]["World1"]["coins"];
}

// The frames after kOneItem in which the coins change.
std::vector<int> TickFrames() {
  TempDir dir;
  auto run = RunScript(dir.path(), kOneItem + Frames(300, true), kArgs);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<int> ticks;
  for (size_t i = 1; i < run.dumps.size(); ++i)
    if (Coins(run.dumps[i]) != Coins(run.dumps[i - 1])) ticks.push_back(static_cast<int>(i) + 1);
  return ticks;
}

// Where a run ends, counted in frames from an item tick, and how.
struct QuitCase {
  int tick;            // the first or the second tick after kOneItem
  int offset;          // frames after that tick
  const char* ending;  // a last command, or none
};
void PrintTo(const QuitCase& c, std::ostream* os) {
  *os << "tick " << c.tick << (c.offset < 0 ? " " : " +") << c.offset << " frames, then "
      << (*c.ending ? c.ending : "the end of the script");
}

class QuitSaveScenario : public testing::TestWithParam<QuitCase> {};

TEST_P(QuitSaveScenario, TheStoredCoinsAreTheLastDumped) {
  static const std::vector<int> ticks = TickFrames();
  ASSERT_GE(ticks.size(), 2u);
  const QuitCase& c = GetParam();
  TempDir dir;
  auto run = RunScript(
      dir.path(),
      kOneItem + Frames(ticks[c.tick - 1] + c.offset, false) + "dump\n" + c.ending + "\n", kArgs);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto stored = testing_support::StoredPrefs(dir.path());
  const auto coins = stored.find("World1_coins");
  EXPECT_EQ(coins == stored.end() ? "0" : coins->second, Coins(run.dumps.at(0)));
}

INSTANTIATE_TEST_SUITE_P(Endings, QuitSaveScenario,
                         testing::Values(QuitCase{1, -1, ""}, QuitCase{1, 0, ""},
                                         QuitCase{1, 1, ""}, QuitCase{1, 0, "quit"},
                                         QuitCase{1, 0, "focus off"}, QuitCase{1, 0, "pause on"},
                                         QuitCase{2, 0, ""}, QuitCase{2, 1, "quit"}));

}  // namespace
