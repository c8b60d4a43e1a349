#include "kit/net/CMDHelper.h"

#include "platform/engine/Log.h"

namespace RVKit {

namespace {

std::string CommandLine(const std::string& exePath, const std::vector<std::string>& arguments) {
  std::string line = exePath;
  for (const std::string& argument : arguments) line += " " + argument;
  return line;
}

}  // namespace

ProgramResult CMDHelper::RunCommand(const std::string& exePath,
                                    const std::vector<std::string>& arguments,
                                    const std::function<void()>& callback, bool isSilent,
                                    const CommandOptions& options) {
  engine::Log::Info(CommandLine(exePath, arguments));
  ProgramRequest request;
  request.path = exePath;
  request.arguments = arguments;
  request.workingDirectory = options.workingDirectory;
  request.timeout = options.timeout;
  request.discardErrors = isSilent;
  ProgramResult result = RunProgram(request);
  if (!result.error.empty()) engine::Log::Warning("CMDHelper: " + exePath + ": " + result.error);
  if (!result.started) return result;
  if (callback) {
    engine::Log::Info("Callback1");
    callback();
  }
  return result;
}

}  // namespace RVKit
