#include "kit/net/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace RVKit {

namespace {

// A replaced file keeps its permissions; a new one is readable by everyone, written by its owner.
mode_t ModeFor(const std::filesystem::path& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  return 0644;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : _target(std::move(target)) {
  const std::filesystem::path folder = _target.has_parent_path() ? _target.parent_path() : ".";
  std::string pattern = (folder / ("." + _target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  _fd = mkstemp(name.data());
  if (_fd < 0) {
    Fail("cannot create a temporary file beside ", _target);
    return;
  }
  _temporary = name.data();
  if (fchmod(_fd, ModeFor(_target)) != 0) Fail("cannot set the permissions of ", _temporary);
}

AtomicFileWriter::~AtomicFileWriter() {
  Discard();
}

bool AtomicFileWriter::Write(std::string_view piece) {
  while (_error.empty() && !piece.empty()) {
    const ssize_t n = write(_fd, piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail("cannot write ", _temporary);
    piece.remove_prefix(static_cast<size_t>(n));
  }
  return _error.empty();
}

bool AtomicFileWriter::Commit() {
  if (!_error.empty()) return false;
  if (fsync(_fd) != 0) return Fail("cannot write ", _temporary);
  const int fd = _fd;
  _fd = -1;
  if (close(fd) != 0) return Fail("cannot write ", _temporary);
  if (rename(_temporary.c_str(), _target.c_str()) != 0) return Fail("cannot replace ", _target);
  _temporary.clear();
  return true;
}

bool AtomicFileWriter::Fail(const char* what, const std::filesystem::path& subject) {
  const int failure = errno;
  if (_error.empty()) _error = what + subject.string() + ": " + std::strerror(failure);
  Discard();
  return false;
}

void AtomicFileWriter::Discard() {
  if (_fd >= 0) close(_fd);
  _fd = -1;
  if (!_temporary.empty()) unlink(_temporary.c_str());
  _temporary.clear();
}

}  // namespace RVKit
