#pragma once

#include <string>

#include "game/GameOptions.h"

// Starts the consent plug-in and the analytics service afresh for a run: the player's choice
// and the event log live in the data folder (in memory only, without one); --reset-consent
// forgets the stored choice first and --consent answers the question before the start.
void SetUpPrivacy(const GameOptions& options, const std::string& dataFolder);
