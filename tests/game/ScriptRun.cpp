/*
 * Runs the merge-idle program as a child process and gathers its exit code, output, errors and
 * dumps. RunScript and RunWindowScript build the common arguments and go through RunProgram, which
 * puts the program's path in front and hands over to RunArgv for the fork and the wait. Input and
 * output pass through files in a temporary folder, so the child can write any amount without the
 * parent reading along.
 */
#include "ScriptRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TestEngine.h"

namespace testing_support {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::vector<std::string> ProgramArgs(const std::string& binary, const std::string& dataDir,
                                     const std::vector<std::string>& args, bool headless) {
  std::vector<std::string> argv{binary, "--data-dir", dataDir, "--script", "-"};
  // The layers that would hold every tap of the first seconds stay out.
  for (const char* flag : {"--no-vpn-check", "--no-start-transition"}) argv.emplace_back(flag);
  // Goes right after the program's name; the caller's own arguments come last.
  if (headless) argv.insert(argv.begin() + 1, "--headless");
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// Takes its own copy because execv wants writable strings, ended by a null pointer.
void ExecProgram(std::vector<std::string> argv) {
  std::vector<char*> raw;
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  execv(raw[0], raw.data());
  // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
  // parent, and 127 is the shell's code for a command that was not found.
  _exit(127);
}

// A dump is known by its opening brace and must fit on one line. Other output is passed over,
// while a line that opens with a brace and is not valid JSON throws.
void CollectDumps(ScriptResult& result) {
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') result.dumps.push_back(nlohmann::json::parse(line));
}

// Runs argv (its first word the program) with `input` on standard input.
static ScriptResult RunArgv(const std::vector<std::string>& argv, const std::string& input) {
  ScriptResult result;
  TempDir io;
  std::string in = io.path() + "/script", out = io.path() + "/out", err = io.path() + "/err";
  // Closed at the end of the statement, so the whole script is on disk before the child opens it.
  std::ofstream(in) << input;
  pid_t pid = fork();
  if (pid == 0) {
    int fdIn = open(in.c_str(), O_RDONLY);
    int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fdIn, 0);
    dup2(fdOut, 1);
    dup2(fdErr, 2);
    ExecProgram(argv);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A program ended by a signal has no exit code and gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  CollectDumps(result);
  return result;
}

static ScriptResult Run(const std::string& dataDir, const std::string& script,
                        const std::vector<std::string>& args, bool headless) {
  std::vector<std::string> words = ProgramArgs("", dataDir, args, headless);
  // Drops the empty program name, since RunProgram adds the real one.
  words.erase(words.begin());
  return RunProgram(words, script);
}

ScriptResult RunProgram(const std::vector<std::string>& args, const std::string& input) {
  const char* binary = std::getenv("MERGE_IDLE_BINARY");
  // Nothing is started: the exit code stays at -1 and the error text tells the reason.
  if (!binary) {
    ScriptResult result;
    result.err = "MERGE_IDLE_BINARY is not set";
    return result;
  }
  std::vector<std::string> argv{binary};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunArgv(argv, input);
}

ScriptResult RunScript(const std::string& dataDir, const std::string& script,
                       const std::vector<std::string>& args) {
  return Run(dataDir, script, args, true);
}

ScriptResult RunWindowScript(const std::string& dataDir, const std::string& script,
                             const std::vector<std::string>& args) {
  return Run(dataDir, script, args, false);
}

}  // namespace testing_support
