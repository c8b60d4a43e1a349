/*
 * Holds the script command table to its promises. Each command gets a badly worded line whose
 * error must quote its usage, and a further test compares the cases with the table so that none is
 * forgotten. The README's table and the program's help are then checked against the same entries,
 * so a new or changed command has to be updated in all these places.
 */
#include "game/ScriptCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "ScriptRun.h"

namespace {

// A line whose words do not fit its command's usage, and what the script is told.
struct UsageCase {
  // The command's name in the table. It also names the test, so it may appear only once in the
  // list.
  const char* command;
  const char* line;
  const char* message;
};
void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.line;
}

// The faults vary: too many words, too few, a word where a number belongs, a negative index, or a
// missing sign as in "clock 10". A command with several forms answers with all of them.
const UsageCase kUsageCases[] = {
    {"advance", "advance 1 2 3", "usage: advance SECONDS [FPS]"},
    {"tap", "tap place", "usage: tap place INDEX (0-based)"},
    {"drag", "drag 1 -2", "usage: drag FROM TO (0-based place indices)"},
    {"press", "press", "usage: press BUTTON"},
    {"focus", "focus maybe", "usage: focus on|off"},
    {"pause", "pause on off", "usage: pause on|off"},
    {"clock", "clock 10", "usage: clock +SECONDS or clock -SECONDS"},
    {"set", "set level 3", "usage: set tutorial_step N"},
    {"world", "world a b", "usage: world NAME"},
    {"dump", "dump now", "dump takes no arguments"},
    {"quit", "quit now", "quit takes no arguments"},
    {"answer", "answer -1", "usage: answer BUTTON-INDEX|dismiss"},
    {"screenshot", "screenshot", "usage: screenshot FILE.png"},
    {"ad", "ad skip", "usage: ad watch|close|click"},
    {"ads", "ads request banner",
     "usage: ads fill on|off|RATE, ads latency SECONDS or ads request interstitial|rewarded"},
    {"consent", "consent ads yes analytics", "usage: consent ads yes|no analytics yes|no"},
    {"social", "social maybe", "usage: social accept|cancel"},
    {"review", "review later",
     "usage: review stars 1-5|dismiss or review fail request|launch ERROR|none"},
    {"touches", "touches", "usage: touches COUNT [COUNT...]"},
};

class BadWords : public testing::TestWithParam<UsageCase> {};

TEST_P(BadWords, NamesTheLineAndStopsTheScript) {
  std::string error;
  // The bad line stands between two good ones, so the number 2 shows that lines are counted from
  // 1. No commands come back at all, not even the valid dump before the error.
  auto commands = ParseScript(std::string("dump\n") + GetParam().line + "\nquit\n", &error);
  EXPECT_FALSE(commands);
  EXPECT_EQ(error, std::string("script line 2: ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, BadWords, testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.command); });

TEST(ScriptCommandTable, EveryCommandHasAUsageCase) {
  std::set<std::string> tested, listed;
  for (const auto& c : kUsageCases) tested.insert(c.command);
  for (const auto& entry : ScriptCommandTable()) listed.insert(std::string(entry.name));
  // Equal sets catch both a command without a case and a case whose command is gone.
  EXPECT_EQ(tested, listed);
}

// The first cell of each row of the command table in the README's automation section, with the
// escaped bars of the markdown read as bars.
std::vector<std::string> ReadmeCommandUsages() {
  std::ifstream in(std::string(build_settings::kSourceDataDir) + "/../README.md");
  std::string line;
  // Both loops only skip ahead, to the heading and then to the table's header row. If either is
  // missing they run to the end of the file and the result is empty, which fails the comparison.
  while (std::getline(in, line) && line != "## Automation") {
  }
  while (std::getline(in, line) && line != "| command | effect |") {
  }
  std::getline(in, line);  // |---|---|
  std::vector<std::string> usages;
  // Searching backwards from position 0 tests how the line begins. The first line that is not a
  // row ends the table.
  while (std::getline(in, line) && line.rfind("| `", 0) == 0) {
    // Drops the three characters before the usage and all from the closing backtick on. In "|
    // `quit` | ..." the closing mark is at 7, so 7 - 3 = 4 characters are kept: "quit".
    std::string cell = line.substr(3, line.find("` |") - 3);
    // Removes one backslash a time until none stands before a bar, turning "on\|off" into
    // "on|off".
    for (size_t bar; (bar = cell.find("\\|")) != std::string::npos;) cell.erase(bar, 1);
    usages.push_back(cell);
  }
  return usages;
}

TEST(ScriptCommandTable, TheReadmeListsEveryCommandWithItsUsage) {
  std::vector<std::string> usages;
  for (const auto& entry : ScriptCommandTable()) usages.emplace_back(entry.usage);
  // Compares lists, so the README must keep the table's order as well.
  EXPECT_EQ(ReadmeCommandUsages(), usages);
}

TEST(ScriptCommandTable, HelpListsEveryCommandWithItsUsageAndSummary) {
  auto run = testing_support::RunProgram({"--help"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  for (const auto& entry : ScriptCommandTable()) {
    auto listed = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      // The two spaces after the usage keep it from matching a longer usage that begins alike. The
      // gap before the summary may be wider, so the summary is looked for at the line's end.
      return line.find("  " + std::string(entry.usage) + "  ") == 0 &&
             line.ends_with(std::string(entry.summary));
    });
    EXPECT_NE(listed, lines.end()) << entry.name << " in\n" << run.out;
  }
}

}  // namespace
