#pragma once

#include <string>
#include <vector>

namespace engine {

// The native dialog now shown, as the UI draws it and the automation reads it.
struct NativeDialog {
  enum class Kind { Alert, Rate };

  Kind kind = Kind::Alert;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // button texts, in the order they are answered by index
  std::string storeLink;             // the store page a rate dialog opens; empty for alerts
};

}  // namespace engine
