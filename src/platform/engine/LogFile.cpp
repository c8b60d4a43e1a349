/*
 * Appends lines to a log file and counts its bytes in memory. Open starts the count at the
 * existing file's size, and WriteLine rotates before a line that would pass the limit.
 */
#include "platform/engine/LogFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

std::unique_ptr<LogFile> LogFile::Open(const std::string& path, std::uintmax_t maxBytes,
                                       std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    *error = "it is a folder";
    return nullptr;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::unique_ptr<LogFile> file(new LogFile(path, maxBytes, ec ? 0 : size));
  file->_out.open(path, std::ios::app);
  if (!file->_out) {
    *error = std::strerror(errno);
    return nullptr;
  }
  return file;
}

LogFile::LogFile(std::string path, std::uintmax_t maxBytes, std::uintmax_t size)
    : _path(std::move(path)), _maxBytes(maxBytes), _size(size) {}

void LogFile::WriteLine(std::string_view line) {
  const std::uintmax_t bytes = line.size() + 1;
  // An empty file takes a line of any length: with a limit of 100, a 150-byte line is written
  // whole and the next one rotates.
  if (_size > 0 && _size + bytes > _maxBytes) Rotate();
  _out << line << '\n' << std::flush;
  _size += bytes;
}

void LogFile::Rotate() {
  _out.close();
  std::error_code ec;
  std::filesystem::rename(_path, _path + ".1", ec);
  _out.open(_path, std::ios::trunc);
  // Must precede the WriteLine below, which could otherwise rotate again.
  _size = 0;
  if (ec)
    WriteLine("[W] cannot keep the log as " + _path + ".1 (" + ec.message() + "); it starts over");
}

}  // namespace engine
