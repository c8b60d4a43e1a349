/*
 * Runs the program like the plain script runner, but over a pipe, so that the test can act while
 * the game is running. The first output line shows that the script is under way; then the callback
 * runs, the signal is sent, and the rest of the output is read until the program closes it.
 */
#include "SignalledRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TestEngine.h"

namespace testing_support {
namespace {

// Reads from the pipe until end of file, or only through the first newline.
void ReadInto(int fd, std::string* out, bool untilNewline) {
  char c = 0;
  // Reading single bytes leaves what follows the newline in the pipe for the next call.
  while (read(fd, &c, 1) == 1) {
    out->push_back(c);
    if (untilNewline && c == '\n') return;
  }
}

}  // namespace

ScriptResult RunScriptAndSignal(const std::string& dataDir, const std::string& script, int signal,
                                const std::vector<std::string>& args) {
  return RunScriptAndSignal(dataDir, script, signal, args, [] {});
}

ScriptResult RunScriptAndSignal(const std::string& dataDir, const std::string& script, int signal,
                                const std::vector<std::string>& args,
                                const std::function<void()>& whileRunning) {
  ScriptResult result;
  const char* binary = std::getenv("MERGE_IDLE_BINARY");
  int pipeOut[2];
  if (!binary || pipe(pipeOut) != 0) {
    result.err = "MERGE_IDLE_BINARY is not set, or no pipe";
    return result;
  }
  TempDir io;
  const std::string in = io.path() + "/script", err = io.path() + "/err";
  std::ofstream(in) << script;
  std::vector<std::string> argv = ProgramArgs(binary, dataDir, args, true);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(open(in.c_str(), O_RDONLY), 0);
    dup2(pipeOut[1], 1);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    close(pipeOut[0]);
    ExecProgram(argv);
  }
  // The parent must give up its copy of the write end, or the read to end of file would never
  // finish.
  close(pipeOut[1]);
  ReadInto(pipeOut[0], &result.out, true);
  whileRunning();
  kill(pid, signal);
  // Drained before waitpid, since a child blocked on a full pipe could not exit.
  ReadInto(pipeOut[0], &result.out, false);
  close(pipeOut[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // Gives -1 if the signal itself ended the program, and the program's own code if it shut down in
  // answer to it.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::stringstream errText;
  errText << std::ifstream(err).rdbuf();
  result.err = errText.str();
  CollectDumps(result);
  return result;
}

}  // namespace testing_support
