/*
 * Parses the command line and hands control to one command, or to the game when no command was
 * chosen; the result becomes the process's exit code.
 */
#include <iostream>

#include "game/AnalyticsCommand.h"
#include "game/GameApp.h"
#include "game/GameOptions.h"
#include "game/sim/SimulateCommand.h"
#include "persistence/PrefsInspector.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = ParseCommandLine(argc, argv, &exitCode);
  // No options means the run ends here, with the exit code ParseCommandLine was given to fill.
  if (!options) return exitCode;
  // The commands are tested in this order, so the first one set wins.
  if (options->prefsCommand)
    return RunPrefsCommand(options->prefsArgs, ResolveDataDir(options->dataDir), std::cout,
                           std::cerr);
  if (options->analyticsCommand)
    return RunAnalyticsCommand(options->analyticsArgs, ResolveDataDir(options->dataDir), std::cout,
                               std::cerr);
  if (options->simulateCommand)
    return RunSimulateCommand(options->simulateArgs, std::cout, std::cerr);
  return RunGame(*options);
}
