#pragma once

#include <string>
#include <vector>

#include "ScriptRun.h"

namespace testing_support {

// Runs `merge-idle --headless --data-dir DIR --script - ARGS...` like RunScript, but sends the
// program `signal` as soon as it has written its first line of output (a `dump` early in the
// script), and returns how it ended.
ScriptResult RunScriptAndSignal(const std::string& dataDir, const std::string& script, int signal,
                                const std::vector<std::string>& args = {});

}  // namespace testing_support
