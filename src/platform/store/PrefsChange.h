#pragma once

#include <optional>
#include <string>

#include "platform/store/PrefsValue.h"

namespace engine {

// A change waiting to be committed: the key's new value, or none when it was deleted.
struct PrefsChange {
  std::string key;
  std::optional<PrefsValue> value;
};

}  // namespace engine
