#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of an automation script, checked before anything runs.
struct ScriptCommand {
  int line = 0;
  std::string name;               // "advance", "tap", "drag", ...
  std::vector<std::string> args;  // the words after the name
  double number = 0;              // advance: seconds; clock: signed seconds; set: the value
  int fps = 60;                   // advance
  int first = -1, second = -1;    // tap/drag: place indices
  bool flag = false;              // focus/pause: on
};

// Parses a whole script; on the first bad line returns nullopt and a message naming the line.
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string* error);
