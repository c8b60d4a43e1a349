/*
 * Reads and writes whole files in binary mode, so that no line ending is translated on the way.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace engine {

// A file that cannot be opened gives an empty string.
inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine
