#pragma once

#include <string>

#include "game/ScriptCommand.h"

class GameSession;

// `touches N [N ...]`: for each count in turn, that many fingers on the screen through the real
// touch input, held until a frame shows exactly that many (fingers that lift still count in the
// frame they lift), then one more frame. `touches 4 0 2 0 4 0 1 0 5` is the hidden gesture that
// hands the captured log over.
bool ParseTouches(ScriptCommand& command, std::string* error);
std::string RunTouches(GameSession& session, const ScriptCommand& command);
