#pragma once

#include <string>
#include <variant>

namespace RVKit {

// A value, or why there is none.
template <class T = std::monostate>
struct NetResult {
  T value{};
  std::string error;  // empty when it worked

  bool ok() const { return error.empty(); }
};

}  // namespace RVKit
