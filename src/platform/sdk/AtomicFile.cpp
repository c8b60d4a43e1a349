/*
 * Replaces and reads whole files in binary mode, so line endings pass through unchanged; a write
 * touches the target path only in its last step, the rename.
 */
#include "platform/sdk/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* error) {
  const std::string temporary = path + ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings out a write error, such as a full disk, while the old file is still in
    // place.
    if (!out.flush()) {
      *error = "cannot write " + temporary;
      out.close();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (!ec) return true;
  *error = "cannot rename " + temporary + " to " + path + " (" + ec.message() + ")";
  std::filesystem::remove(temporary, ec);
  return false;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // An empty file sets the fail bit on text, not on in, so it yields an empty string rather than
  // nullopt.
  text << in.rdbuf();
  if (!in) return std::nullopt;
  return text.str();
}

}  // namespace engine
