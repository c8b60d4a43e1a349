#pragma once

#include <memory>
#include <string>

namespace engine {

// An exclusive advisory lock (flock) on the lock file beside the store, held while it lives,
// so a second game on the same data folder cannot open the store.
class PrefsLock {
 public:
  // The held lock, or nullptr and the reason.
  static std::unique_ptr<PrefsLock> Acquire(const std::string& path, std::string* error);
  ~PrefsLock();
  PrefsLock(const PrefsLock&) = delete;
  PrefsLock& operator=(const PrefsLock&) = delete;

 private:
  explicit PrefsLock(int fd) : _fd(fd) {}

  int _fd;
};

}  // namespace engine
