#pragma once

#include "game/GameOptions.h"

// The program: opens the data folder and its store, builds the game and runs it in a window or
// headless; returns the process exit code.
int RunGame(const GameOptions& options);
