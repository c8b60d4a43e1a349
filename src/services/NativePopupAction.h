#pragma once

#include <functional>
#include <string>

// One button of a custom native dialog: its text and what it does.
struct NativePopupAction {
  std::string buttonText;
  std::function<void()> action;
};
