/*
 * Starts a child with posix_spawn, reads its stdout byte by byte until the awaited line, then
 * kills and reaps it. The pipe tells both outcomes apart: a full matching line means ready, end of
 * file means the child ended early. Either way the same kill, wait and close follow.
 */
#include "support/KilledChild.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {
namespace {

// Starts the program with its stdout on a pipe; returns its pid, or -1.
pid_t SpawnWithPipe(std::vector<std::string> argv, int* output) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // If the parent kept this write end open, read would never report end of file after the child's
  // early exit.
  close(fds[1]);
  *output = fds[0];
  return pid;
}

// Blocks until the child prints the line; false when it exits first.
bool WaitForLine(int fd, const std::string& line) {
  std::string seen;
  char c = 0;
  while (read(fd, &c, 1) == 1) {
    if (c != '\n') {
      seen += c;
    } else if (seen == line) {
      return true;
    } else {
      seen.clear();
    }
  }
  return false;
}

}  // namespace

KilledChild RunUntilLineThenKill(const std::vector<std::string>& argv, const std::string& line) {
  int output = -1;
  const pid_t child = SpawnWithPipe(argv, &output);
  if (child <= 0) {
    close(output);
    return {};
  }
  KilledChild result;
  result.ready = WaitForLine(output, line);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(output);
  // A child that had already exited keeps its own exit status although SIGKILL is still sent, so
  // killed stays false.
  result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return result;
}

}  // namespace testing_support
