#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/sim/SessionPlan.h"

// What `merge-idle simulate` was asked for: a run, or a comparison of two runs.
struct SimulateOptions {
  double hours = 0;
  std::string policy = "casual";
  uint64_t seed = 1;
  int fps = 10;
  std::string out = "simulation";
  std::string sceneFile;                // empty: the shipped scene
  std::string remoteConfig;             // empty: the shipped remote document
  std::vector<SessionPeriod> sessions;  // empty: one session that plays all the time
  std::string sessionsText;             // as given
  std::vector<std::string> compare;     // two run folders: compare them instead of running
};

// The policies a bot can play by.
const std::vector<std::string>& PolicyNames();

// Parses the words after "simulate". Nullopt when the program should stop, with *exitCode set:
// 0 after --help, 2 after a message on `err` about what is wrong.
std::optional<SimulateOptions> ParseSimulateArgs(const std::vector<std::string>& args,
                                                 std::ostream& out, std::ostream& err,
                                                 int* exitCode);
