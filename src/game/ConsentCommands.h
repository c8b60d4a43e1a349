#pragma once

#include <string>

#include "game/ScriptCommand.h"

class GameSession;

// `consent ads yes|no analytics yes|no`: the player's answer to the privacy question being asked.
bool ParseConsent(ScriptCommand& command, std::string* error);
std::string RunConsent(GameSession& session, const ScriptCommand& command);
