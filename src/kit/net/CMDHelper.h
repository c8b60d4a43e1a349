#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "kit/net/ProgramRun.h"

namespace RVKit {

struct CommandOptions {
  // The app's data folder, as the caller knows it; empty: the current folder.
  std::string workingDirectory;
  std::chrono::milliseconds timeout{60000};
};

// Runs an external program and waits for it.
class CMDHelper {
 public:
  // Logs the command line, runs exePath with the arguments (directly, never through a shell),
  // its standard output captured and, when isSilent, its standard error dropped; once it has
  // ended (also when killed at the timeout) logs "Callback1" and calls callback. A program that
  // cannot start is logged and the callback is not called.
  static ProgramResult RunCommand(const std::string& exePath,
                                  const std::vector<std::string>& arguments,
                                  const std::function<void()>& callback, bool isSilent,
                                  const CommandOptions& options = {});
};

}  // namespace RVKit
