/*
 * Takes an exclusive lock on a file, created when missing, without waiting for a holder. The lock
 * lives as long as the open descriptor, so destroying the object gives it up, while the file stays
 * on disk.
 */
#include "platform/store/PrefsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<PrefsLock> PrefsLock::Acquire(const std::string& path, std::string* error) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot open lock file " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may change errno.
    const int reason = errno;
    close(fd);
    *error = reason == EWOULDBLOCK ? std::string("it is in use by another running merge-idle")
                                   : "cannot lock " + path + ": " + std::strerror(reason);
    return nullptr;
  }
  return std::unique_ptr<PrefsLock>(new PrefsLock(fd));
}

PrefsLock::~PrefsLock() {
  close(_fd);
}

}  // namespace engine
