#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/store/PrefsStore.h"
#include "platform/store/child/MonotonicMs.h"
#include "support/TestEngine.h"

extern char** environ;

namespace engine {
namespace {

// Starts the child with its stdout on a pipe; returns its pid, or -1.
pid_t SpawnChild(const std::string& dataDir, std::int64_t base, int* output) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::string program = PREFS_CRASH_CHILD;
  std::string baseText = std::to_string(base);
  std::string dir = dataDir;
  char* argv[] = {program.data(), dir.data(), baseText.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  *output = fds[0];
  return pid;
}

// Blocks until the child prints a line; false when it exits first.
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

TEST(PrefsStoreCrash, KilledGameLosesAtMostAboutASecond) {
  testing_support::TempDir dir;
  const std::int64_t base = MonotonicMs();
  int output = -1;
  const pid_t child = SpawnChild(dir.path(), base, &output);
  ASSERT_GT(child, 0);
  const bool ready = WaitForLine(output, "ready");
  kill(child, SIGKILL);
  const std::int64_t killedAt = MonotonicMs() - base;
  int status = 0;
  waitpid(child, &status, 0);
  close(output);
  ASSERT_TRUE(ready) << "the child exited before it was ready";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  std::string error;
  auto store = PrefsStore::Open(dir.path(), &error);
  ASSERT_NE(store, nullptr) << error;
  const int stored = store->GetInt("crash_clock_ms", -1);
  EXPECT_GE(stored, killedAt - 1500) << "killed at " << killedAt << " ms";
  EXPECT_LE(stored, killedAt) << "killed at " << killedAt << " ms";
}

}  // namespace
}  // namespace engine
