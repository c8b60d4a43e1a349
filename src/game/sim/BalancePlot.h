#pragma once

#include <string>
#include <vector>

// Draws balance.png from the CSV files of one run, or of several side by side, with
// tools/plot-balance.py on Debian's Python and its matplotlib.
namespace balance_plot {

// The interpreter that has matplotlib (Debian's, not whatever python3 is first on PATH).
inline constexpr const char* kPython = "/usr/bin/python3";

// The plotting script in the source tree.
std::string ScriptPath();
// Plots the runs into `png`; false with the reason (the script's exit, or why it did not run).
bool Plot(const std::vector<std::string>& runFolders, const std::string& png, std::string* error);

}  // namespace balance_plot
