#pragma once

#include <string>

#include "game/ScriptCommand.h"

class GameSession;

// `social accept|cancel`: the player's answer to the open sign-in dialog.
bool ParseSocial(ScriptCommand& command, std::string* error);
std::string RunSocial(GameSession& session, const ScriptCommand& command);
