#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

// The shipped reporting server run as a child process on an ephemeral 127.0.0.1 port: started
// with the given options (besides --host and --port), stopped with SIGTERM and reaped at the end.
class ServerProcess {
 public:
  explicit ServerProcess(const std::vector<std::string>& options);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // 0 when the server never said where it listens.
  int port() const { return _port; }
  // "SCHEME://127.0.0.1:PORT/PATH"
  std::string Url(const std::string& path) const;
  // Stops the server; its exit code, or -1 when it did not end by itself after SIGTERM.
  int Stop();

 private:
  void AwaitListening(int fd);

  pid_t _pid = -1;
  int _port = 0;
  std::string _base;
};
