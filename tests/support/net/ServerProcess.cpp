#include "support/net/ServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace {

constexpr std::chrono::seconds kStartBound{10};
constexpr std::chrono::seconds kStopBound{10};
constexpr char kListening[] = "listening on ";

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& options) {
  std::vector<std::string> args{REPORT_SERVER_BINARY, "--host", "127.0.0.1", "--port", "0"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (_pid > 0) AwaitListening(out[0]);
  close(out[0]);
}

ServerProcess::~ServerProcess() {
  Stop();
}

void ServerProcess::AwaitListening(int fd) {
  const auto until = std::chrono::steady_clock::now() + kStartBound;
  std::string text;
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return;
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    text.append(buffer, static_cast<size_t>(n));
  }
  const std::string line = text.substr(0, text.find('\n'));
  if (!line.starts_with(kListening)) return;
  _base = line.substr(sizeof kListening - 1);
  _port = std::stoi(_base.substr(_base.rfind(':') + 1));
}

std::string ServerProcess::Url(const std::string& path) const {
  return _base + "/" + path;
}

int ServerProcess::Stop() {
  if (_pid <= 0) return -1;
  kill(_pid, SIGTERM);
  const auto until = std::chrono::steady_clock::now() + kStopBound;
  int status = 0;
  pid_t done = 0;
  while ((done = waitpid(_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (done == 0) {
    kill(_pid, SIGKILL);
    waitpid(_pid, &status, 0);
  }
  _pid = -1;
  return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
