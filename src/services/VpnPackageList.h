#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The package identifiers of the known VPN apps, one a line; a carriage return ending a line is
// not part of it, and empty lines name nothing.
std::vector<std::string> ParseVpnPackageList(std::string_view text);
// The list in the file at `path`; nullopt when it cannot be read.
std::optional<std::vector<std::string>> ReadVpnPackageList(const std::string& path);
