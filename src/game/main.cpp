#include <iostream>

#include "game/GameApp.h"
#include "game/GameOptions.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = ParseCommandLine(argc, argv, &exitCode);
  if (!options) return exitCode;
  return RunGame(*options);
}
