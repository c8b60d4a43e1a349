#pragma once

#include <string>
#include <vector>

namespace testing_support {

// How a child program ended that a crash test killed.
struct KilledChild {
  bool ready = false;   // it printed the awaited line before it ended
  bool killed = false;  // it died of the SIGKILL
};

// Runs the program argv[0] with its standard output on a pipe, blocks until it prints `line`
// alone on a line (or ends), then kills it with SIGKILL and reaps it.
KilledChild RunUntilLineThenKill(const std::vector<std::string>& argv, const std::string& line);

}  // namespace testing_support
