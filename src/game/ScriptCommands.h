#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/ScriptCommand.h"

class GameSession;

// One automation command: how a script line names and words it, and what it does to the game.
struct ScriptCommandEntry {
  std::string_view name;
  std::string_view usage;    // its words, as the usage error, --help and the README show them
  std::string_view summary;  // what it does, in one line
  // Checks the words after the name and keeps their values in the command. False when they are
  // wrong: with the fault in *error, or with *error left empty when the usage error applies.
  bool (*parse)(ScriptCommand& command, std::string* error);
  // Runs the command on the started scene; returns an error text, empty when it went well.
  std::string (*run)(GameSession& session, const ScriptCommand& command);
};

// Every command a script may use, in the order the documentation lists them.
std::span<const ScriptCommandEntry> ScriptCommandTable();
// The command of that name, or null.
const ScriptCommandEntry* FindScriptCommand(std::string_view name);
// What a line whose words do not fit the command's usage is told.
std::string UsageError(const ScriptCommandEntry& entry);
// The commands for --help: a heading, then one line each with the usage and the summary.
std::string ScriptCommandHelp();
