#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace RVKit {

// Writes a file whole or not at all: the content goes to a fresh temporary file beside the
// target, which Commit moves over the target. A writer destroyed before Commit removes its
// temporary file and leaves the target as it was.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Empty while everything went well; else the first failure.
  const std::string& error() const { return _error; }
  bool Write(std::string_view piece);
  // Flushes the content to the disk and replaces the target with it.
  bool Commit();

 private:
  // Keeps the first failure with the system's reason, and discards the temporary file.
  bool Fail(const char* what, const std::filesystem::path& subject);
  void Discard();

  std::filesystem::path _target;
  std::filesystem::path _temporary;
  int _fd = -1;
  std::string _error;
};

}  // namespace RVKit
