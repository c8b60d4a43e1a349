#include "kit/net/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace RVKit {

namespace {

using Clock = std::chrono::steady_clock;

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
};

// A descriptor that becomes readable when the process ends (the C library of Debian 12 declares
// its wrapper without C linkage, so the call is made directly).
int OpenProcessFd(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

ProgramResult Refused(std::string error) {
  ProgramResult result;
  result.error = std::move(error);
  return result;
}

// Why the request cannot run, or empty.
std::string Problem(const ProgramRequest& request) {
  if (request.path.empty()) return "no program given";
  for (const std::string& argument : request.arguments)
    if (argument.find('\0') != std::string::npos) return "an argument holds a NUL character";
  std::error_code ec;
  if (!request.workingDirectory.empty() &&
      !std::filesystem::is_directory(request.workingDirectory, ec))
    return "the working folder " + request.workingDirectory + " does not exist";
  return {};
}

// The child in a group of its own, with the signals' default handling and none blocked.
void Prepare(SpawnSetup& setup, const ProgramRequest& request, int outputFd) {
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, outputFd, STDOUT_FILENO);
  if (request.discardErrors)
    posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (!request.workingDirectory.empty())
    posix_spawn_file_actions_addchdir_np(&setup.actions, request.workingDirectory.c_str());
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) sigaddset(&defaults, s);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
  posix_spawnattr_setpgroup(&setup.attributes, 0);
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

// Reads what the pipe holds now; false at its end.
bool Drain(int fd, const ProgramRequest& request, std::string* output) {
  char buffer[65536];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 && errno == EAGAIN;
    const size_t room = request.maxOutputBytes - std::min(request.maxOutputBytes, output->size());
    output->append(buffer, std::min(room, static_cast<size_t>(n)));
  }
}

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// Waits for the child's end or the deadline, reading its output; kills its group at the
// deadline.
void Watch(pid_t pid, int outputFd, const ProgramRequest& request, ProgramResult* result) {
  Fd process{OpenProcessFd(pid)};
  if (process.fd < 0) {
    result->error = std::string("cannot watch the program: ") + std::strerror(errno);
    kill(-pid, SIGKILL);
    return;
  }
  const Clock::time_point deadline = Clock::now() + request.timeout;
  bool open = true;
  while (true) {
    pollfd watched[2] = {{process.fd, POLLIN, 0}, {open ? outputFd : -1, POLLIN, 0}};
    const int ready = poll(watched, 2, MillisecondsUntil(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (watched[1].revents) open = Drain(outputFd, request, &result->output);
    if (watched[0].revents) return;
    if (Clock::now() >= deadline) break;
  }
  result->timedOut = true;
  result->error = "did not end within " + std::to_string(request.timeout.count()) + " ms";
  kill(-pid, SIGKILL);
}

void Reap(pid_t pid, ProgramResult* result) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && !result->timedOut) result->exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result->signal = WTERMSIG(status);
}

}  // namespace

ProgramResult RunProgram(const ProgramRequest& request) {
  if (std::string problem = Problem(request); !problem.empty()) return Refused(std::move(problem));
  std::error_code ec;
  const std::string path = std::filesystem::absolute(request.path, ec).string();
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0)
    return Refused(std::string("cannot make a pipe: ") + std::strerror(errno));
  Fd output{pipeFds[0]};
  Fd childEnd{pipeFds[1]};
  fcntl(output.fd, F_SETFL, O_NONBLOCK);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : request.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  SpawnSetup setup;
  Prepare(setup, request, childEnd.fd);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
  close(childEnd.fd);
  childEnd.fd = -1;
  if (spawned != 0) return Refused("cannot start " + path + ": " + std::strerror(spawned));
  ProgramResult result;
  result.started = true;
  Watch(pid, output.fd, request, &result);
  Reap(pid, &result);
  Drain(output.fd, request, &result.output);
  return result;
}

}  // namespace RVKit
