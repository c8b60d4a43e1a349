#pragma once

#include <optional>
#include <string>

namespace engine {

// Writes the whole text to path + ".tmp", then renames it over `path`, so a reader finds the old
// file or the new one, never a part. False, with the reason in *error, when it cannot; no
// temporary file is left behind then.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* error);
// The whole file; nullopt when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
