/*
 * Calls the simulate command with string streams in place of the console and checks its exit codes
 * and texts. Unusable arguments must give exit code 2 and a reason on the error stream, while a
 * request for help gives 0 and lists the options on the output stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/sim/SimulateCommand.h"

namespace {

struct BadArgs {
  std::vector<std::string> args;
  // A part of the expected error text, so a row can name just the option where the rest of the
  // wording does not matter.
  const char* message;
};

TEST(SimulateArgs, WhatCannotBeUsedExitsTwoWithTheReason) {
  // Rows apart from the first, the comparisons and the one on hours give a valid "--hours 1", so
  // that the complaint concerns the option under test.
  const BadArgs cases[] = {
      {{}, "--hours is required"},
      {{"--hours", "0"}, "--hours: not a number of hours above 0"},
      {{"--hours", "abc"}, "--hours: not a number"},
      {{"--hours", "1000"}, "at most 744"},
      {{"--hours", "1", "--policy", "lazy"}, "--policy: not idle, casual or greedy: lazy"},
      {{"--hours", "1", "--seed", "-3"}, "--seed: not a whole number"},
      {{"--hours", "1", "--fps", "0"}, "--fps: not a whole number from 1 to 120"},
      {{"--hours", "1", "--fps", "7.5"}, "--fps"},
      {{"--hours", "1", "--sessions", "play 20m, nap 1h"}, "--sessions: not \"play DURATION\""},
      {{"--hours", "1", "--sessions", "away 1h"}, "--sessions: the sessions must play"},
      {{"--hours", "1", "--scene", "/no/such/scene.json"}, "--scene: no such file"},
      {{"--hours", "1", "--out", ""}, "--out: the value is empty"},
      {{"--compare", "/no/a", "/no/b"}, "--compare: /no/a holds no timeline.csv"},
      {{"--compare", "/no/a"}, "--compare"},
      {{"--hours", "1", "--colour", "red"}, "--colour"},
  };
  for (const BadArgs& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunSimulateCommand(c.args, out, err), 2) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // of the message.
    EXPECT_EQ(err.str().rfind("merge-idle simulate: ", 0), 0u) << err.str();
  }
}

TEST(SimulateArgs, HelpListsTheOptionsAndExitsZero) {
  std::ostringstream out, err;
  EXPECT_EQ(RunSimulateCommand({"--help"}, out, err), 0);
  for (const char* option : {"--hours", "--policy", "--seed", "--fps", "--out", "--scene",
                             "--remote-config", "--sessions", "--compare"})
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
}

}  // namespace
