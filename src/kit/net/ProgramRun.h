#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace RVKit {

struct ProgramRequest {
  // The program's file; a relative path is taken from the current folder. No search in PATH.
  std::string path;
  // Handed over one by one, as they are: no shell sees them.
  std::vector<std::string> arguments;
  // Empty: the current folder.
  std::string workingDirectory;
  // Past it the program and what it started are killed.
  std::chrono::milliseconds timeout{60000};
  // The program's standard error goes nowhere instead of to the game's.
  bool discardErrors = false;
  // Standard output beyond this is read and dropped.
  std::size_t maxOutputBytes = std::size_t{16} << 20;
};

struct ProgramResult {
  bool started = false;
  bool timedOut = false;
  int exitCode = -1;  // -1 unless the program exited by itself
  int signal = 0;     // the signal that ended it, if one did
  std::string output;
  std::string error;  // why it did not start or was stopped; empty otherwise
};

// Runs the program directly (posix_spawn, its own process group, standard input empty) and waits
// for it without spinning, draining its standard output meanwhile.
ProgramResult RunProgram(const ProgramRequest& request);

}  // namespace RVKit
