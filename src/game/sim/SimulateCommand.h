#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// `merge-idle simulate ...`: a bot plays the real game headless and the run is written out and
// plotted, or two runs are compared (--compare). Returns the exit status: 0, 1 when the run or
// its files failed, 2 for arguments it cannot use.
int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
