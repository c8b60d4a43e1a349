#pragma once

#include <string>

namespace AdNetworks {

// "True" or "False", as the advertising log lines write a flag.
std::string BoolText(bool value);
// The shortest text that reads back as the same number ("12.5", "90", "0.016666668").
std::string NumberText(double value);

}  // namespace AdNetworks
