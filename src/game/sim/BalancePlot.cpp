/*
 * Runs the plotting script as a child process, waits for it to end and turns its exit status into
 * success or an error text.
 */
#include "game/sim/BalancePlot.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>

#include "BuildSettings.h"

extern char** environ;

namespace balance_plot {

std::string ScriptPath() {
  // parent_path drops the last component, so the data directory must be set without a trailing
  // slash, or only the slash would go.
  return (std::filesystem::path(build_settings::kSourceDataDir).parent_path() / "tools" /
          "plot-balance.py")
      .string();
}

// The words are handed to the interpreter as they are: no shell reads them.
bool Plot(const std::vector<std::string>& runFolders, const std::string& png, std::string* error) {
  std::vector<std::string> words{kPython, ScriptPath(), png};
  words.insert(words.end(), runFolders.begin(), runFolders.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must stay unchanged until the spawn; the list
  // has to end with a null pointer.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so strerror gets that and not errno.
  if (const int failed = posix_spawn(&pid, kPython, nullptr, nullptr, argv.data(), environ)) {
    *error = std::string("cannot run ") + kPython + ": " + std::strerror(failed);
    return false;
  }
  int status = 0;
  // Only a normal exit with code 0 counts as success; a child ended by a signal has no exit code
  // and is reported as -1.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    *error = "the plot script " + ScriptPath() + " failed (status " +
             std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
    return false;
  }
  return true;
}

}  // namespace balance_plot
