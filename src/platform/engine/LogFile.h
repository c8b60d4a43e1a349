#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A log file that stays within a size: a line that would take it past `maxBytes` first moves
// the file to PATH.1 (replacing the one kept before) and begins a new one. Not thread-safe; the
// log serialises its writes.
class LogFile {
 public:
  // The file opened for appending; nullptr and the reason when it cannot be written.
  static std::unique_ptr<LogFile> Open(const std::string& path, std::uintmax_t maxBytes,
                                       std::string* error);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Appends the line and a newline, and flushes.
  void WriteLine(std::string_view line);
  const std::string& path() const { return _path; }

 private:
  LogFile(std::string path, std::uintmax_t maxBytes, std::uintmax_t size);
  // Keeps the full file as PATH.1 and begins a new one; when it cannot be kept the file starts
  // over, so the size still holds.
  void Rotate();

  std::string _path;
  std::uintmax_t _maxBytes;
  std::uintmax_t _size;
  std::ofstream _out;
};

}  // namespace engine
