/*
 * Turns script text into a list of commands in one pass, where a single bad line discards the
 * whole result. Each line is cut at '#', split at white space and handed to the parser that its
 * first word selects in the command table, which stores the converted values in the command
 * itself.
 */
#include "game/ScriptCommand.h"

#include <sstream>

#include "game/ScriptCommands.h"

namespace {

// Checks one command's name and words; returns an empty text when they are right.
std::string Check(ScriptCommand& c) {
  const ScriptCommandEntry* entry = FindScriptCommand(c.name);
  if (!entry) return "unknown command '" + c.name + "'";
  std::string fault;
  if (entry->parse(c, &fault)) return {};
  return fault.empty() ? UsageError(*entry) : fault;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string* error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    ScriptCommand c;
    c.line = line;
    // A blank or comment-only line has no first word; it is skipped but still counted, so error
    // messages keep matching the script's lines.
    if (!(words >> c.name)) continue;
    for (std::string w; words >> w;) c.args.push_back(w);
    if (std::string problem = Check(c); !problem.empty()) {
      *error = "script line " + std::to_string(line) + ": " + problem;
      return std::nullopt;
    }
    commands.push_back(std::move(c));
  }
  return commands;
}
