#pragma once

#include <string>

#include "game/GameOptions.h"
#include "platform/engine/Engine.h"

// Starts the advertising-id plug-in afresh for a run: the identifier lives in the data folder
// (in memory only, without one); --gaid-error makes it answer with an error.
void SetUpAdvertisingId(const GameOptions& options, const std::string& dataFolder);
// Puts the advertising-id getter into the scene; it asks the plug-in as it wakes.
void BuildAdvertisingId(engine::Engine& engine);
