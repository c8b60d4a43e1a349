/*
 * Frees a path by renaming its file to a backup, or by deleting it so that an earlier backup
 * survives.
 */
#include "platform/sdk/UnreadableFile.h"

#include <filesystem>

namespace engine {

std::error_code MoveUnreadableAside(const std::string& path) {
  const std::string backup = path + "_unreadable";
  std::error_code ec;
  if (std::filesystem::exists(backup, ec)) {
    std::filesystem::remove(path, ec);
  } else {
    std::filesystem::rename(path, backup, ec);
  }
  return ec;
}

}  // namespace engine
