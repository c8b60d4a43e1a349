#include "services/VpnPackageList.h"

#include <fstream>
#include <sstream>

std::vector<std::string> ParseVpnPackageList(std::string_view text) {
  std::vector<std::string> packages;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) packages.emplace_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return packages;
}

std::optional<std::vector<std::string>> ReadVpnPackageList(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ParseVpnPackageList(text.str());
}
