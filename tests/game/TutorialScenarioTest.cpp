/*
 * Follows the tutorial through whole runs of the program. The first test plays a new player's path
 * with a dump every twentieth of a second and checks step, tip, places and popups. The second
 * stores a step and checks where the next launch resumes. The third overwrites the stored step in
 * the database between two runs, and expects the old row to be kept under another key, the
 * tutorial to restart and the log to mention it once.
 */
#include <gtest/gtest.h>

#include "game/DumpParts.h"

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptRun.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/SqliteProbe.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::TempDir;

namespace {

// Frames of `seconds`, with a dump after every twentieth of a second.
std::string Watch(double seconds) {
  std::string script;
  // Adding 0.5 rounds the count to the nearest whole number instead of cutting it: 0.5 seconds
  // gives 10 rounds, 1 second gives 20.
  for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) script += "advance 0.05\ndump\n";
  return script;
}

// The tip a step shows: its own for the steps that have one, none for the others.
json TipOf(int step) {
  static const std::set<int> kWithTip{1, 3, 5, 6, 9, 11, 12, 14, 15};
  // Null is also what the dump holds when no tip is shown, so the two compare directly.
  return kWithTip.count(step) ? json(step) : json(nullptr);
}

// The first dump of the run at `step`.
const json& FirstAt(const std::vector<json>& dumps, int step) {
  // The result refers into the caller's vector, which must outlive it.
  for (const json& d : dumps)
    if (d["tutorialStep"] == step) return d;
  // Gives the caller something valid to refer to when the step never came up; the failure is
  // recorded and the test goes on.
  static const json kNone;
  ADD_FAILURE() << "no dump at step " << step;
  return kNone;
}

TEST(TutorialScenario, ANewPlayerIsWalkedFromStepZeroToTheCrateButton) {
  TempDir dir;
  // A Watch follows each action, so the steps that pass by themselves are dumped before the next
  // action comes.
  std::string script = Watch(0.5) + "press tutorial:next\n" + Watch(1) + "tap place 1\n" +
                       Watch(1) + "tap place 2\n" + Watch(1) + "drag 1 2\n" + Watch(1) +
                       "press popup:close\n" + Watch(0.5) + "press crate\n" + Watch(0.5);
  auto run = RunScript(dir.path(), script, {"--seed", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::set<int> seen;
  for (const json& d : run.dumps) {
    const int step = d["tutorialStep"];
    seen.insert(step);
    // Checked in each dump, so step and tip must change within the same frame.
    EXPECT_EQ(d["tutorialTip"], TipOf(step)) << "at step " << step;
  }
  // Step 0 is not among them: by the first dump, one frame in, the tutorial has already reached
  // step 1.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  // The doubled braces make objects of key and value pairs; single ones would make arrays.
  json crate = {{"crate", {{"type", "Box"}, {"grade", 0}}}};
  EXPECT_EQ(World1(FirstAt(run.dumps, 1))["places"],
            json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}));
  EXPECT_EQ(World1(FirstAt(run.dumps, 3))["places"][1], crate);  // dropped by the OK button
  EXPECT_EQ(World1(FirstAt(run.dumps, 5))["places"][1]["item"], 0);
  EXPECT_EQ(World1(FirstAt(run.dumps, 5))["places"][2], crate);  // dropped by opening the first
  EXPECT_EQ(World1(FirstAt(run.dumps, 6))["places"][2]["item"], 0);
  EXPECT_EQ(FirstAt(run.dumps, 8)["popups"], json::array({"NewItemUnlockedPopup"}));
  // Dragging the item of place 1 onto place 2 merges two items of grade 0 into one of grade 1.
  EXPECT_EQ(World1(FirstAt(run.dumps, 8))["places"][2]["item"], 1);
  EXPECT_EQ(FirstAt(run.dumps, 9)["popups"], json::array());
  EXPECT_EQ(run.dumps.back()["tutorialStep"], 10);
}

struct Relaunch {
  int stored;
  int resumed;
};
void PrintTo(const Relaunch& r, std::ostream* os) {
  *os << r.stored << " resumes at " << r.resumed;
}

class TutorialRelaunch : public ::testing::TestWithParam<Relaunch> {};

TEST_P(TutorialRelaunch, TheNextLaunchResumesAtTheLastResumePoint) {
  TempDir dir;
  // The first run does nothing but store the step, so the second one depends on the saved value
  // alone.
  auto first =
      RunScript(dir.path(), "set tutorial_step " + std::to_string(GetParam().stored) + "\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  auto second = RunScript(dir.path(), "advance 0.1\ndump\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const json& dump = second.dumps.at(0);
  EXPECT_EQ(dump["tutorialStep"], GetParam().resumed);
  // Only a tutorial that starts over shows a tip at once, the first one.
  EXPECT_EQ(dump["tutorialTip"], GetParam().resumed == 1 ? json(1) : json(nullptr));
}

// A launch falls back to the nearest resume point at or below the stored step: 12 goes to 10, 14
// to 13, and 8 and 5 to 1, while 9 is such a point itself and stays.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialRelaunch,
                         ::testing::Values(Relaunch{12, 10}, Relaunch{14, 13}, Relaunch{8, 1},
                                           Relaunch{5, 1}, Relaunch{9, 9}),
                         testing_support::PrintedName());

// A tutorial step stored as another tool might have left it: kind and value of its row.
struct StoredStep {
  const char* name;
  const char* kind;
  // Pasted into the statement as it stands, so a text value must bring its own quotes.
  const char* value;  // SQL literal
  const char* kept;   // the backup row, "kind|value"
};
void PrintTo(const StoredStep& s, std::ostream* os) {
  *os << s.name;
}

class TutorialStoredStep : public ::testing::TestWithParam<StoredStep> {};

TEST_P(TutorialStoredStep, IsKeptAsideOnceAndTheTutorialStartsOver) {
  TempDir dir;
  // This run creates the database and the row; without them the UPDATE below would have nothing to
  // change.
  ASSERT_EQ(RunScript(dir.path(), "set tutorial_step 10\n").exitCode, 0);
  {
    // The block ends the probe's life before the program opens the same file.
    engine::SqliteProbe probe(engine::PrefsStore::FilePath(dir.path()));
    ASSERT_TRUE(probe.Execute(std::string("UPDATE prefs SET kind = '") + GetParam().kind +
                              "', value = " + GetParam().value + " WHERE key = '__tutorial_step'"));
  }

  // A launch with an unreadable step must still end normally, so the damage is repaired and not
  // treated as fatal.
  auto run = RunScript(dir.path(), "advance 0.1\ndump\n");

  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps.at(0)["tutorialStep"], 1);
  engine::SqliteProbe probe(engine::PrefsStore::FilePath(dir.path()));
  // The backup holds the row as it was found, which lets a value be looked up after the restart
  // has replaced it.
  EXPECT_EQ(probe.Rows("SELECT kind, value FROM prefs WHERE key = '__tutorial_step_unreadable'"),
            std::vector<std::string>{GetParam().kept});
  // The restarted tutorial has already saved its own step 1 over the bad row.
  EXPECT_EQ(probe.Rows("SELECT kind, value FROM prefs WHERE key = '__tutorial_step'"),
            std::vector<std::string>{"int|1"});
  std::stringstream log;
  log << std::ifstream(dir.path() + "/merge-idle.log").rdbuf();
  const std::string text = log.str();
  size_t lines = 0;
  // Each search starts one character after the last hit, so every mention is counted once. The
  // quotes are part of the search, so the longer key of the backup row is not counted.
  for (size_t at = text.find("\"tutorial_step_unreadable\""); at != std::string::npos;
       at = text.find("\"tutorial_step_unreadable\"", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << text;
}

// 1099511627776 is 2 to the power of 40, too large for a 32-bit int, so its backup changes kind
// from int to string; -3 does fit and stays an int.
INSTANTIATE_TEST_SUITE_P(Rows, TutorialStoredStep,
                         ::testing::Values(StoredStep{"Negative", "int", "-3", "int|-3"},
                                           StoredStep{"Text", "string", "'seven'", "string|seven"},
                                           // Rows that do not fit their kind are kept as text.
                                           StoredStep{"Beyond32Bits", "int", "1099511627776",
                                                      "string|1099511627776"},
                                           StoredStep{"TextAsInt", "int", "'abc'", "string|abc"}),
                         testing_support::PrintedName());

}  // namespace
