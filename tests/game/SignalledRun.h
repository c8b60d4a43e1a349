#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ScriptRun.h"

namespace testing_support {

// Runs `merge-idle --headless --data-dir DIR --script - ARGS...` like RunScript, but sends the
// program `signal` as soon as it has written its first line of output (a `dump` early in the
// script), and returns how it ended.
ScriptResult RunScriptAndSignal(const std::string& dataDir, const std::string& script, int signal,
                                const std::vector<std::string>& args = {});
// The same, calling `whileRunning` between that first line and the signal: the game is running.
ScriptResult RunScriptAndSignal(const std::string& dataDir, const std::string& script, int signal,
                                const std::vector<std::string>& args,
                                const std::function<void()>& whileRunning);

}  // namespace testing_support
