#pragma once

#include <optional>
#include <string>

#include "platform/sdk/remote/RemoteConfigValue.h"

namespace engine {

// Reads a remote-configuration document: one JSON object whose values are texts or booleans.
// Anything else (not JSON, not an object, a value of another type) gives nullopt and the reason.
std::optional<RemoteConfigValues> ParseRemoteDocument(const std::string& text, std::string* error);

}  // namespace engine
