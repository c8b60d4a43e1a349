#pragma once

#include <string>

#include "game/ScriptCommand.h"

class GameSession;

// `review stars N` and `review dismiss`: the player's answer in the open "Rate this game" panel;
// `review fail request|launch ERROR|none`: the store's review service fails that step from now on
// (ERROR: API_NOT_AVAILABLE, STORE_NOT_FOUND, INVALID_REQUEST, NETWORK_ERROR, INTERNAL_ERROR).
bool ParseReview(ScriptCommand& command, std::string* error);
std::string RunReview(GameSession& session, const ScriptCommand& command);
