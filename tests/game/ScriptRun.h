#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// The outcome of one run of the merge-idle program.
struct ScriptResult {
  int exitCode = -1;
  std::vector<nlohmann::json> dumps;  // one per `dump` line of the script
  std::string out;
  std::string err;
};

// Runs `merge-idle --headless --data-dir DIR --script - --no-vpn-check --no-start-transition
// ARGS...` with the script on standard input (the program's path comes from MERGE_IDLE_BINARY).
ScriptResult RunScript(const std::string& dataDir, const std::string& script,
                       const std::vector<std::string>& args = {});
// The same in a window (on the display of the environment) instead of headless.
ScriptResult RunWindowScript(const std::string& dataDir, const std::string& script,
                             const std::vector<std::string>& args = {});
// Runs `merge-idle ARGS...` with `input` on standard input.
ScriptResult RunProgram(const std::vector<std::string>& args, const std::string& input = "");

// The pieces both runners share: the program's command line, starting it in a forked child
// (never returns), and the dumps among its output lines.
std::vector<std::string> ProgramArgs(const std::string& binary, const std::string& dataDir,
                                     const std::vector<std::string>& args, bool headless);
[[noreturn]] void ExecProgram(std::vector<std::string> argv);
void CollectDumps(ScriptResult& result);

}  // namespace testing_support
